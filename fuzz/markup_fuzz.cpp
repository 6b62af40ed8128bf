// libFuzzer target for reading the game's markup: the runs, put back byte by
// byte, match an independent reading of the tag rules (which bytes are shown,
// in which colour, where the line breaks), and reading the line cut where the
// reader stands gives the same runs as reading it whole.
//
// The rules, as the game draws a line: "|n" breaks it, and so do CR LF, a
// lone LF and a lone CR; "|c" or "|C" and
// eight hex digits AARRGGBB start the colour RRGGBB and show nothing; "|r" or
// "|R" goes back to the default colour and shows nothing; anything else,
// including "|" before any other byte, is shown as typed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "descr/game_markup.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// One shown byte: the byte, its colour (-1: the default) and whether it is a
// line break ('\n' and colour -2 standing for any break).
struct TShown {
    char Byte;
    std::int64_t Colour;
    bool operator==(const TShown&) const = default;
};

bool Hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::vector<TShown> Reference(std::string_view line) {
    std::vector<TShown> shown;
    std::int64_t colour = -1;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '\r' || line[i] == '\n') {
            shown.push_back({'\n', -2});
            i += line.substr(i, 2) == "\r\n" ? 2 : 1;
            continue;
        }
        if (line[i] == '|' && i + 1 < line.size()) {
            const char t = line[i + 1];
            if (t == 'n') {
                shown.push_back({'\n', -2});
                i += 2;
                continue;
            }
            if (t == 'r' || t == 'R') {
                colour = -1;
                i += 2;
                continue;
            }
            if ((t == 'c' || t == 'C') && i + 10 <= line.size()) {
                bool all = true;
                for (std::size_t k = i + 2; k < i + 10; ++k) all = all && Hex(line[k]);
                if (all) {
                    colour = static_cast<std::int64_t>(std::stoul(std::string(line.substr(i + 4, 6)), nullptr, 16));
                    i += 10;
                    continue;
                }
            }
        }
        shown.push_back({line[i], colour});
        ++i;
    }
    return shown;
}

std::vector<TShown> FromRuns(const std::vector<descr::TMarkupRun>& runs) {
    std::vector<TShown> shown;
    for (const auto& run : runs) {
        if (run.Kind == descr::TMarkupRun::TKind::LineBreak) {
            Check(run.Text == "|n" || run.Text == "\r\n" || run.Text == "\n" || run.Text == "\r");
            shown.push_back({'\n', -2});
            continue;
        }
        Check(!run.Text.empty() && run.Text.find_first_of("\r\n") == std::string_view::npos);
        for (const char c : run.Text) shown.push_back({c, run.Coloured ? static_cast<std::int64_t>(run.Rgb) : -1});
    }
    return shown;
}

bool SameRun(const descr::TMarkupRun& a, const descr::TMarkupRun& b) {
    return a.Kind == b.Kind && a.Text == b.Text && a.Coloured == b.Coloured && a.Rgb == b.Rgb && a.Offset == b.Offset;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::vector<descr::TMarkupRun> runs = descr::ReadGameMarkup(line);
    Check(FromRuns(runs) == Reference(line));

    // Read incrementally: after each run, the line cut where the reader
    // stands reads as the runs so far.
    descr::TGameMarkupReader reader(line);
    descr::TMarkupRun run;
    std::size_t count = 0;
    while (reader.Next(run)) {
        Check(count < runs.size() && SameRun(run, runs[count]));
        ++count;
        const auto cut = descr::ReadGameMarkup(line.substr(0, reader.Offset()));
        Check(cut.size() == count);
        for (std::size_t i = 0; i < count; ++i) Check(SameRun(cut[i], runs[i]));
    }
    Check(count == runs.size());
    return 0;
}
