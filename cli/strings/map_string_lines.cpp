// Telling the lines of the map's string table apart.
#include "cli/strings/map_string_lines.h"

#include <algorithm>

namespace cli {

namespace {

// Only space and tab count as spaces here, since LineAt has already split off the line ends before
// any of these checks sees a line.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

TLine LineAt(std::string_view text, std::size_t begin) {
    // For example, in "ab\r\ncd" starting from 0, End is 2 and the CR LF pair gives Next 4; a lone
    // CR or LF gives End + 1.
    const std::size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) return {begin, text.size(), text.size()};
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {begin, end, end + (crLf ? 2 : 1)};
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view line) {
    return TrimSpaces(line).empty();
}

bool IsComment(std::string_view line) {
    return TrimSpaces(line).starts_with("//");
}

// Spaces after the brace are allowed, as a hand-edited file may leave them,
// but not before it: a text line " }" stays text.
bool IsBrace(std::string_view line, char brace) {
    return !line.empty() && line.front() == brace && IsBlank(line.substr(1));
}

THeader ReadHeader(std::string_view line) {
    if (!line.starts_with(kMapStringWord)) return {};
    std::string_view rest = line.substr(kMapStringWord.size());
    // A letter right after the word, as in "STRINGS", makes it no header; "STRING" alone leaves no
    // digits and so is Malformed.
    if (!rest.empty() && !IsSpace(rest.front())) return {};
    rest = TrimSpaces(rest);
    const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    // Trailing spaces were trimmed, so "STRING 12 " is Good, while "STRING 12 x" is Malformed.
    if (digits == 0 || digits < rest.size()) return {THeaderKind::Malformed, 0, {}};
    std::uint64_t number = 0;
    for (const char c : rest) {
        // Checking at each digit keeps the uint64 from overflowing: "4294967296" passes UINT32_MAX
        // only at its last digit and is TooLarge.
        number = number * 10 + static_cast<unsigned>(c - '0');
        if (number > UINT32_MAX) return {THeaderKind::TooLarge, 0, rest};
    }
    return {THeaderKind::Good, static_cast<std::uint32_t>(number), rest};
}

}  // namespace cli
