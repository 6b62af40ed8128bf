// libFuzzer target for the description generator and the variable entries.
//
// The input is decoded as
//   byte 0       bit 0: ReplaceToN; bits 2..7: the description is repeated
//                that many extra times (long runs from short inputs);
//   the rest     chunks separated by NUL: the description's text (split into
//                lines as the description box's text is), then up to 8 entries.
// An entry chunk holding byte 01 is a name (before it) and a value (after it)
// made into an entry by MakeVariableEntry; any other chunk is taken as the
// entry's text itself, "=" or not. CR and LF are dropped from entries: names
// and values come from one-line edit boxes.
//
// Checked on every input, trapping on a violation:
//   - the result holds no CR or LF and, when Ok(), at most kMaxDescrSize bytes;
//   - ApplyVariables agrees with a plain find-and-replace reference (the same
//     results and the same refusal of an over-long text);
//   - switching ExtendDescr alone changes neither success nor the number of
//     characters, and when every input is valid UTF-8 the result is valid
//     UTF-8 and equals the reference's letter swap of the result without it;
//   - SplitVariableEntry(MakeVariableEntry(n, v)) gives n and v back when n
//     holds no "=".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descr/descr_lines.h"
#include "descr/description_generator.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

// The checks' own code carries no coverage: only the code under test should
// steer the fuzzer, and tracing the reference's loops slows every run.
#define LORVANE_CHECKER_CODE __attribute__((no_sanitize("coverage")))

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Code points of strict UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF), or nothing when `text` is not valid UTF-8.
LORVANE_CHECKER_CODE std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, point = lead & 0x1Fu, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, point = lead & 0x0Fu, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, point = lead & 0x07u, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (text.size() - i < length) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto trail = static_cast<unsigned char>(text[i + k]);
            if ((trail & 0xC0u) != 0x80u) return std::nullopt;
            point = (point << 6) | (trail & 0x3Fu);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

bool IsUtf8(std::string_view text) { return DecodeUtf8(text).has_value(); }

LORVANE_CHECKER_CODE void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// The letter swap on code points, from the letters themselves rather than
// from their bytes.
LORVANE_CHECKER_CODE std::string SwapLookAlikes(const std::u32string& points) {
    struct TPair {
        char32_t Cyrillic;
        char32_t Latin;
    };
    static constexpr TPair kPairs[] = {
        {U'а', U'a'}, {U'А', U'A'}, {U'е', U'e'}, {U'о', U'o'}, {U'р', U'p'}, {U'с', U'c'},
        {U'Н', U'H'}, {U'В', U'B'}, {U'М', U'M'}, {U'С', U'C'}, {U'Х', U'X'}, {U'х', U'x'},
        {U'К', U'K'}, {U'О', U'O'}, {U'Т', U'T'}, {U'Р', U'P'}, {U'Е', U'E'},
    };
    std::string out;
    for (char32_t point : points) {
        for (const auto& pair : kPairs) {
            if (point == pair.Cyrillic) {
                point = pair.Latin;
                break;
            }
        }
        AppendUtf8(out, point);
    }
    return out;
}

// Where every occurrence of `name` in `text` begins, overlapping ones too
// (Knuth-Morris-Pratt, linear however repetitive the text).
LORVANE_CHECKER_CODE std::vector<std::size_t> AllOccurrences(std::string_view text, std::string_view name) {
    std::vector<std::size_t> border(name.size(), 0);
    for (std::size_t i = 1, k = 0; i < name.size(); ++i) {
        while (k > 0 && name[i] != name[k]) k = border[k - 1];
        if (name[i] == name[k]) ++k;
        border[i] = k;
    }
    std::vector<std::size_t> starts;
    for (std::size_t i = 0, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != name[k]) k = border[k - 1];
        if (text[i] == name[k] && ++k == name.size()) {
            starts.push_back(i + 1 - name.size());
            k = border[k - 1];
        }
    }
    return starts;
}

// Every entry in order, each replacing the occurrences of its name taken from
// the left, skipping those that overlap one already taken, so that text the
// value brought in is never searched; nothing when some entry makes the text
// longer than kMaxDescrSize.
LORVANE_CHECKER_CODE std::optional<std::string> ReferenceApply(std::string text,
                                                               const std::vector<std::string>& entries) {
    std::string out;
    for (const auto& entry : entries) {
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        const std::string_view name(entry.data(), eq);
        const std::string_view value = std::string_view(entry).substr(eq + 1);
        out.clear();
        std::size_t from = 0;
        for (const std::size_t at : AllOccurrences(text, name)) {
            if (at < from) continue;
            out.append(text, from, at - from).append(value);
            from = at + name.size();
            if (out.size() > descr::kMaxDescrSize) return std::nullopt;
        }
        out.append(text, from);
        if (out.size() > descr::kMaxDescrSize) return std::nullopt;
        std::swap(text, out);
    }
    return text;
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

LORVANE_CHECKER_CODE std::string WithoutLineBreaks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != '\r' && c != '\n') kept.push_back(c);
    }
    return kept;
}

void CheckEntryRoundTrip(std::string_view name, std::string_view value) {
    const std::string entry = descr::MakeVariableEntry(name, value);
    Check(entry.size() == name.size() + 1 + value.size());
    const auto split = descr::SplitVariableEntry(entry);
    if (name.find('=') == std::string_view::npos) {
        Check(split.Name == name && split.Value == value);
    } else {
        // Cut at the name's first "=": the rest moves into the value.
        const std::size_t eq = name.find('=');
        Check(split.Name == name.substr(0, eq));
        Check(split.Value.size() == entry.size() - eq - 1);
    }
}

LORVANE_CHECKER_CODE std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    return count;
}

void CheckResultShape(const descr::TDescrResult& result) {
    if (!result.Ok()) {
        Check(result.Error == descr::kMsgDescrTooLong);
        return;
    }
    Check(result.Text.size() <= descr::kMaxDescrSize);
    Check(result.Text.find_first_of("\r\n") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const bool replaceToN = (flags & 1u) != 0;
    const std::size_t repeats = 1u + (flags >> 2);

    const auto chunks = SplitAt(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), '\0');
    std::string text;
    for (std::size_t i = 0; i < repeats; ++i) text.append(chunks[0]);
    bool allUtf8 = IsUtf8(chunks[0]);

    std::vector<std::string> entries;
    for (std::size_t i = 1; i < chunks.size() && entries.size() < 8; ++i) {
        const std::string chunk = WithoutLineBreaks(chunks[i]);
        const std::size_t separator = chunk.find('\x01');
        if (separator == std::string::npos) {
            allUtf8 = allUtf8 && IsUtf8(chunk);
            entries.push_back(chunk);
        } else {
            const std::string_view name = std::string_view(chunk).substr(0, separator);
            const std::string_view value = std::string_view(chunk).substr(separator + 1);
            CheckEntryRoundTrip(name, value);
            allUtf8 = allUtf8 && IsUtf8(name) && IsUtf8(value);
            entries.push_back(descr::MakeVariableEntry(name, value));
        }
    }

    const auto lines = descr::SplitDescrText(text);
    for (const auto line : lines) Check(line.find_first_of("\r\n") == std::string_view::npos);
    const descr::TVariableList variables(entries);
    const auto plain = descr::GenerateDescription(lines, variables, {.ReplaceToN = replaceToN, .ExtendDescr = false});
    const auto swapped = descr::GenerateDescription(lines, variables, {.ReplaceToN = replaceToN, .ExtendDescr = true});
    CheckResultShape(plain);
    CheckResultShape(swapped);

    // The reference's join: the lines one after another, "|n" between them.
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (replaceToN && i > 0) joined.append("|n");
        joined.append(lines[i]);
    }
    const auto expected = ReferenceApply(joined, entries);
    Check(plain.Ok() == expected.has_value());
    Check(swapped.Ok() == plain.Ok());
    if (!plain.Ok()) return 0;
    Check(plain.Text == *expected);

    Check(CountCharacters(swapped.Text) == CountCharacters(plain.Text));
    if (allUtf8) {
        const auto points = DecodeUtf8(plain.Text);
        Check(points.has_value());
        Check(IsUtf8(swapped.Text));
        Check(DecodeUtf8(swapped.Text)->size() == points->size());
        Check(swapped.Text == SwapLookAlikes(*points));
    }
    return 0;
}
