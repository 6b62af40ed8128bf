// libFuzzer target for the description generator and the variable entries.
//
// The input is decoded as
//   byte 0       bit 0: ReplaceToN; bit 1: the portable search; bits 2..7: the
//                chunk size, less one, for the indexed way;
//   byte 1       a growth limit for the checks of both ways, the joined
//                text's length + byte 1 - 32 (at least 0);
//   the rest     chunks separated by NUL: the description's text, then up to
//                16 entries.
// An entry chunk holding byte 01 is a name (before it) and a value (after it)
// made into an entry by MakeVariableEntry; any other chunk is taken as the
// entry's text itself, "=" or not. CR and LF are dropped from entries: names
// and values come from one-line edit boxes.
//
// Checked against the independent reference of tests/reference/descr_reference.h, trapping on
// a difference:
//   - SplitDescrText gives the reference's lines, and JoinDescrLines their join;
//   - the plain pass, the index and the guarded choice between them all give
//     the reference's text, or refuse just where it does, under the small
//     growth limit of byte 1;
//   - GenerateDescription (with the real limit, where the result must stay
//     small) gives the reference's text, holds no CR or LF, and with
//     ExtendDescr, when every input is valid UTF-8, gives the reference's
//     letter swap of it;
//   - SplitVariableEntry(MakeVariableEntry(n, v)) gives n and v back when n
//     holds no "=";
//   - the entries' values read as series of levels, split at the separator
//     that bits 0..1 of byte 1 choose: every value splits into the pieces
//     between separators, the values read together exactly when no series
//     has an empty part and all series have one length, and the row
//     generator over the levels gives at each level what GenerateDescription
//     gives with that level's parts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "descr/apply_variables.h"
#include "descr/descr_lines.h"
#include "descr/descr_result.h"
#include "descr/generate_description.h"
#include "descr/level_rows.h"
#include "descr/level_series.h"
#include "descr/row_generator.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"
#include "tests/reference/descr_reference.h"

namespace {

constexpr std::size_t kMaxEntries = 16;
// GenerateDescription runs only where the result cannot pass this size, so
// that every run stays quick.
constexpr std::size_t kMaxCheckedResult = 1 << 20;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

std::vector<std::string_view> SplitAt(std::string_view data, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = data.find(separator);
        parts.push_back(data.substr(0, at));
        if (at == std::string_view::npos) return parts;
        data.remove_prefix(at + 1);
    }
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if (c != '\r' && c != '\n') kept.push_back(c);
    return kept;
}

void CheckEntryRoundTrip(std::string_view name, std::string_view value) {
    const std::string entry = descr::MakeVariableEntry(name, value);
    Check(entry.size() == name.size() + 1 + value.size());
    const auto split = descr::SplitVariableEntry(entry);
    const std::size_t eq = name.find('=');
    if (eq == std::string_view::npos) {
        Check(split.Name == name && split.Value == value);
    } else {
        // Cut at the name's first "=": the rest moves into the value.
        Check(split.Name == name.substr(0, eq));
        Check(split.Value.size() == entry.size() - eq - 1);
    }
}

// The entries of the input, and whether all their parts are valid UTF-8.
std::vector<std::string> DecodeEntries(const std::vector<std::string_view>& chunks, bool& allUtf8) {
    std::vector<std::string> entries;
    for (std::size_t i = 1; i < chunks.size() && entries.size() < kMaxEntries; ++i) {
        const std::string chunk = WithoutLineBreaks(chunks[i]);
        const std::size_t separator = chunk.find('\x01');
        if (separator == std::string::npos) {
            allUtf8 = allUtf8 && reference::DecodeUtf8(chunk).has_value();
            entries.push_back(chunk);
            continue;
        }
        const std::string_view name = std::string_view(chunk).substr(0, separator);
        const std::string_view value = std::string_view(chunk).substr(separator + 1);
        CheckEntryRoundTrip(name, value);
        allUtf8 = allUtf8 && reference::DecodeUtf8(name).has_value() && reference::DecodeUtf8(value).has_value();
        entries.push_back(descr::MakeVariableEntry(name, value));
    }
    return entries;
}

// How long the result can get: every entry multiplying the text by at most
// its value's length over its name's.
std::size_t ResultBound(std::size_t textSize, const std::vector<std::string>& entries) {
    std::size_t bound = std::max<std::size_t>(textSize, 1);
    for (const auto& entry : entries) {
        const auto [name, value] = descr::SplitVariableEntry(entry);
        if (name.empty() || value.size() <= name.size()) continue;
        bound *= (value.size() + name.size() - 1) / name.size();
        if (bound > kMaxCheckedResult) return bound;
    }
    return bound;
}

void CheckBothWays(const std::string& joined, const std::vector<std::string>& entries, std::uint8_t flags,
                   std::size_t limit) {
    const auto expected = reference::ApplyEntries(joined, entries, limit);
    const descr::TVariableList variables(entries);
    descr::TApplyTuning tuning;
    tuning.MaxSize = limit;
    tuning.ChunkSize = 1 + (flags >> 2);
    tuning.Search = (flags & 2u) != 0 ? descr::TSearchKind::Portable : descr::TSearchKind::Fastest;
    tuning.PlainBelow = 0;
    for (const auto route : {descr::TApplyRoute::Plain, descr::TApplyRoute::Indexed, descr::TApplyRoute::Auto}) {
        tuning.Route = route;
        const auto result = descr::ApplyVariablesWith(joined, variables, tuning);
        Check(result.Ok() == expected.has_value());
        if (result.Ok()) {
            Check(result.Text == *expected);
        } else {
            Check(result.Error == descr::kMsgDescrTooLong && result.Text.empty());
        }
    }
}

void CheckGenerate(const std::vector<std::string_view>& lines, const std::string& joined,
                   const std::vector<std::string>& entries, bool replaceToN, bool allUtf8) {
    const auto expected = reference::ApplyEntries(joined, entries, descr::kMaxDescrSize);
    const descr::TVariableList variables(entries);
    const auto plain = descr::GenerateDescription(lines, variables, {.ReplaceToN = replaceToN, .ExtendDescr = false});
    const auto swapped = descr::GenerateDescription(lines, variables, {.ReplaceToN = replaceToN, .ExtendDescr = true});
    Check(plain.Ok() == expected.has_value() && swapped.Ok() == plain.Ok());
    if (!plain.Ok()) return;
    Check(plain.Text == *expected);
    Check(plain.Text.find_first_of("\r\n") == std::string::npos);
    if (allUtf8) {
        const auto points = reference::DecodeUtf8(plain.Text);
        Check(points.has_value() && swapped.Text == reference::SwapLookAlikes(*points));
    }
}

// The pieces of `value` between separators, found a byte at a time.
std::vector<std::string_view> PiecesBetween(std::string_view value, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at + separator.size() <= value.size();) {
        if (value.compare(at, separator.size(), separator) != 0) {
            ++at;
            continue;
        }
        pieces.push_back(value.substr(start, at - start));
        at += separator.size();
        start = at;
    }
    pieces.push_back(value.substr(start));
    return pieces;
}

class TOneRow final : public descr::TRowCells {
public:
    explicit TOneRow(std::string_view text) : text_(text) {}
    std::size_t RowCount() const override { return 1; }
    std::string_view Cell(std::size_t, std::size_t) const override { return text_; }

private:
    std::string_view text_;
};

void CheckLevels(std::string_view text, const std::vector<std::string>& entries, bool replaceToN, std::uint8_t pick,
                 bool generate) {
    constexpr std::string_view kSeparators[] = {"/", "\\", "::", "a"};
    const std::string_view separator = kSeparators[pick & 3u];
    std::vector<descr::TLevelValue> values;
    std::vector<std::vector<std::string_view>> pieces;
    std::size_t levels = 1;
    bool reads = true;
    for (const auto& entry : entries) {
        const auto [name, value] = descr::SplitVariableEntry(entry);
        values.push_back({name, value});
        pieces.push_back(PiecesBetween(value, separator));
        std::vector<std::string_view> parts;
        descr::SplitLevelSeries(value, separator, parts);
        Check(parts == pieces.back());
        const std::size_t count = pieces.back().size();
        if (count == 1) continue;
        reads = reads && std::find(parts.begin(), parts.end(), std::string_view()) == parts.end();
        reads = reads && (levels == 1 || levels == count);
        levels = std::max(levels, count);
    }
    descr::TLevelSeries series;
    Check(series.Read(values, separator) == reads && series.Error().empty() == reads);
    if (!reads) return;
    Check(series.Levels() == levels);
    if (!generate) return;

    std::vector<descr::TRowVariable> variables;
    for (const auto& entry : entries) variables.push_back(descr::EntryVariable(entry));
    descr::TLevelSettings settings;
    settings.Separator = std::string(separator);
    descr::TLevelRows rows(std::move(variables), 1, settings);
    const TOneRow row(text);
    rows.Prepare(row);
    Check(rows.Levels(0) == levels);
    descr::TRowGenerator generator(rows.GeneratorVariables(), 0,
                                   descr::TGenerationSettings{{.ReplaceToN = replaceToN, .ExtendDescr = false}});
    const auto& results = generator.GenerateRows(rows);
    const auto lines = descr::SplitDescrText(text);
    for (std::size_t level = 0; level < levels; ++level) {
        std::vector<descr::TVariable> levelEntries;
        for (std::size_t i = 0; i < values.size(); ++i)
            levelEntries.push_back({values[i].Name, pieces[i].size() > 1 ? pieces[i][level] : values[i].Value});
        const auto expected = descr::GenerateDescription(lines, levelEntries, {.ReplaceToN = replaceToN});
        Check(results[level].Ok() == expected.Ok() && results[level].Text == expected.Text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t flags = data[0];
    const bool replaceToN = (flags & 1u) != 0;
    const auto chunks = SplitAt(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), '\0');
    const std::string_view text = chunks[0];
    bool allUtf8 = reference::DecodeUtf8(text).has_value();
    const auto entries = DecodeEntries(chunks, allUtf8);

    const auto expectedLines = reference::SplitLines(text);
    const auto lines = descr::SplitDescrText(text);
    Check(std::equal(lines.begin(), lines.end(), expectedLines.begin(), expectedLines.end()));
    const std::string joined = reference::JoinLines(expectedLines, replaceToN);
    Check(descr::JoinDescrLines(lines, replaceToN) == joined);

    const std::size_t limit = joined.size() + data[1] - std::min<std::size_t>(joined.size() + data[1], 32);
    CheckBothWays(joined, entries, flags, limit);
    const bool small = ResultBound(joined.size(), entries) <= kMaxCheckedResult;
    if (small) CheckGenerate(lines, joined, entries, replaceToN, allUtf8);
    CheckLevels(text, entries, replaceToN, data[1], small);
    return 0;
}
