// libFuzzer target for the check: whatever it finds, the result is byte for
// byte the one generated without it, and the plain pass and the index, each
// forced, report the same problems and find the same names.
//
// The input: byte 0, the chunk size less one for the index; then the text
// and up to 16 entries separated by NUL, as descr_fuzz reads them ("name=value"
// or byte 01 between name and value).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "descr/apply_variables.h"
#include "descr/check/entry_watch.h"
#include "descr/descr_lines.h"
#include "descr/generation.h"
#include "descr/variable_entry.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

struct TWayResult {
    descr::TDescrResult Result;
    std::vector<std::string> Problems;
    std::vector<unsigned char> Found;
};

TWayResult ApplyOneWay(const std::string& text, std::span<const descr::TVariable> entries,
                       const descr::TVariableCheck& check, descr::TApplyRoute route, std::size_t chunk) {
    TWayResult way;
    std::vector<descr::TDescrProblem> problems;
    way.Found.assign(entries.size(), 0);
    descr::TEntryWatch watch(check, {entries, {}, {}}, way.Found, &problems);
    way.Result = descr::ApplyVariablesWith(text, entries, {.Route = route, .ChunkSize = chunk}, nullptr, &watch);
    if (way.Result.Ok()) watch.OnAllApplied(way.Result.Text);
    for (const auto& problem : problems) way.Problems.push_back(problem.Subject + "|" + problem.Text);
    return way;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    std::vector<std::string_view> chunks;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t at = rest.find('\0');; at = rest.find('\0')) {
        chunks.push_back(rest.substr(0, at));
        if (at == std::string_view::npos || chunks.size() > 16) break;
        rest.remove_prefix(at + 1);
    }
    std::vector<std::string> texts;
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        std::string entry(chunks[i]);
        if (const auto split = entry.find('\x01'); split != std::string::npos) entry[split] = '=';
        texts.push_back(entry);
    }
    std::vector<descr::TVariable> entries;
    std::vector<std::string_view> names;
    std::vector<descr::TEntryOrigin> origins;
    for (const auto& entry : texts) {
        entries.push_back(descr::SplitVariableEntry(entry));
        names.push_back(entries.back().Name);
        origins.push_back({"аргумент " + std::to_string(origins.size() + 1), true, false});
    }

    // The whole generation: the same text with the check and without.
    const auto lines = descr::SplitDescrText(chunks[0]);
    for (const bool extend : {false, true}) {
        const descr::TDescrOptions options{.ReplaceToN = true, .ExtendDescr = extend};
        const auto checked = descr::Generate({lines, entries, origins, {options, true, false}});
        const auto plain = descr::Generate({lines, entries, origins, {options, false, false}});
        Check(checked.Result.Ok() == plain.Result.Ok() && checked.Result.Text == plain.Result.Text);
        Check(plain.Problems.empty());
        if (!checked.Result.Ok()) Check(checked.Problems.empty());
    }

    // Either way of applying, forced: the same text, problems and names found.
    const std::string joined = descr::JoinDescrLines(lines, true);
    const descr::TVariableCheck check(names, origins);
    const TWayResult first = ApplyOneWay(joined, entries, check, descr::TApplyRoute::Plain, chunk);
    const TWayResult second = ApplyOneWay(joined, entries, check, descr::TApplyRoute::Indexed, chunk);
    Check(first.Result.Ok() == second.Result.Ok() && first.Result.Text == second.Result.Text);
    if (first.Result.Ok()) Check(first.Problems == second.Problems && first.Found == second.Found);
    return 0;
}
