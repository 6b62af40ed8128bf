// Writes a benchmark input to files and times GenerateDescription on them, so
// that another implementation can be run on exactly the same bytes.
//
//   descr_bench_cli write <input> <dir>
//       <input>: typical, large, dense, absent-names, one-letter-names, pasted-value,
//       adversarial-{run-b,b-run,middle,near-miss}-{absent,found}.
//       Writes <dir>/lines.txt (each line ended by LF), <dir>/entries.txt (each
//       entry ended by LF) and <dir>/options.txt ("ReplaceToN=0|1", "ExtendDescr=0|1").
//   descr_bench_cli time <dir> <runs> <result-file>
//       Reads those files, generates the description <runs> times, prints each
//       run's time and the median in ms, and writes the result to <result-file>.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "descr/generate_description.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: descr_bench_cli write <input> <dir>\n"
                 "       descr_bench_cli time <dir> <runs> <result-file>\n";
    return 2;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string JoinWithLf(const std::vector<std::string>& items) {
    std::string joined;
    for (const auto& item : items) {
        if (item.find('\n') != std::string::npos) throw std::runtime_error("an input item holds a line feed");
        joined.append(item).push_back('\n');
    }
    return joined;
}

std::vector<std::string> SplitLfEnded(const std::string& bytes) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) throw std::runtime_error("the last item is not ended by LF");
        items.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

int Write(const std::string& inputName, const fs::path& dir) {
    const auto input = lorvane::bench::MakeInputByName(inputName);
    if (!input) {
        std::cerr << "unknown input: " << inputName << "\n";
        return 2;
    }
    fs::create_directories(dir);
    const std::string options = std::string("ReplaceToN=") + (input->Options.ReplaceToN ? "1" : "0") +
                                "\nExtendDescr=" + (input->Options.ExtendDescr ? "1" : "0") + "\n";
    if (!WriteFile(dir / "lines.txt", JoinWithLf(input->Lines)) ||
        !WriteFile(dir / "entries.txt", JoinWithLf(input->Entries)) || !WriteFile(dir / "options.txt", options)) {
        std::cerr << "cannot write to " << dir << "\n";
        return 1;
    }
    std::cout << inputName << ": " << input->Lines.size() << " lines, " << input->DescriptionBytes()
              << " description bytes, " << input->Entries.size() << " entries\n";
    return 0;
}

int Time(const fs::path& dir, int runs, const fs::path& resultPath) {
    const auto lines = SplitLfEnded(ReadFile(dir / "lines.txt"));
    const descr::TVariableList variables(SplitLfEnded(ReadFile(dir / "entries.txt")));
    const std::string optionText = ReadFile(dir / "options.txt");
    const descr::TDescrOptions options{.ReplaceToN = optionText.find("ReplaceToN=1") != std::string::npos,
                                       .ExtendDescr = optionText.find("ExtendDescr=1") != std::string::npos};
    const std::vector<std::string_view> views(lines.begin(), lines.end());

    std::vector<double> millis;
    descr::TDescrResult result;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        result = descr::GenerateDescription(views, variables, options);
        const auto stop = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        std::printf("run %d: %.3f ms\n", run + 1, millis.back());
    }
    if (!result.Ok()) {
        std::cerr << "the generator refused the input: " << result.Error << "\n";
        return 1;
    }
    if (!WriteFile(resultPath, result.Text)) {
        std::cerr << "cannot write " << resultPath << "\n";
        return 1;
    }
    std::sort(millis.begin(), millis.end());
    std::printf("median: %.3f ms\n", millis[millis.size() / 2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 3 && args[0] == "write") return Write(args[1], args[2]);
        if (args.size() == 4 && args[0] == "time") {
            const int runs = std::atoi(args[2].c_str());
            if (runs < 1) return Usage();
            return Time(args[1], runs, args[3]);
        }
        return Usage();
    } catch (const std::exception& error) {
        std::cerr << "descr_bench_cli: " << error.what() << "\n";
        return 1;
    }
}
