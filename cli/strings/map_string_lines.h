// The shapes a line of the map's string table can have, as the reader tells
// them apart: where a line ends, blank lines, `//` comments, the braces
// around a text, and the `STRING <number>` that begins an entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

inline constexpr std::string_view kMapStringWord = "STRING";

// A line: its text, [Begin, End), then its line end (CR LF, LF or a lone CR)
// up to Next, which is the end of the text when the last line has none.
struct TLine {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::size_t Next = 0;
};

// The line of `text` that starts at `begin`.
TLine LineAt(std::string_view text, std::size_t begin);

// The text without the spaces and tabs at its ends.
std::string_view TrimSpaces(std::string_view text);

bool IsBlank(std::string_view line);
bool IsComment(std::string_view line);
// `{` or `}` alone on its line, maybe with spaces after it.
bool IsBrace(std::string_view line, char brace);

// What a line that starts with "STRING" is: no header at all ("STRINGS"), a
// header, one whose number is missing or followed by more, or one whose
// number is past what the table's numbers hold.
enum class THeaderKind { None, Good, Malformed, TooLarge };

struct THeader {
    THeaderKind Kind = THeaderKind::None;
    std::uint32_t Number = 0;
    std::string_view Digits;  // as the line writes them
};

THeader ReadHeader(std::string_view line);

}  // namespace cli
