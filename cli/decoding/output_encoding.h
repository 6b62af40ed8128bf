// The encodings output tables and lines are written in: UTF-8 with or without
// a byte-order mark, Windows-1251, and UTF-16 (little-endian, with a mark,
// as spreadsheets write "Unicode text"). Text is UTF-8 until it is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

enum class TOutputEncoding { Utf8, Utf8Bom, Cp1251, Utf16 };

// The encoding the output is written in: the one asked for, else UTF-8 with
// a byte-order mark when `forSpreadsheet` (the input came from a spreadsheet
// that needs the mark to read UTF-8 back), else plain UTF-8. A terminal
// always gets plain UTF-8, which it shows as text.
TOutputEncoding ChooseOutputEncoding(std::optional<TOutputEncoding> asked, bool forSpreadsheet, bool toTerminal);

// What a file in the encoding starts with: its byte-order mark, or nothing.
std::string_view OutputStart(TOutputEncoding encoding);

// A character the encoding has no place for, and where it is in the text.
struct TUnencodable {
    std::size_t Offset = 0;  // bytes into the UTF-8 text
    char32_t CodePoint = 0;
};

// The first character of well-formed `utf8` that the encoding cannot hold;
// only Windows-1251 lacks some.
std::optional<TUnencodable> FindUnencodable(std::string_view utf8, TOutputEncoding encoding);

// Appends the text in the encoding; a character it cannot hold becomes "?".
void AppendEncoded(std::string& out, std::string_view utf8, TOutputEncoding encoding);

// Why a character cannot be written, for messages: "символ «ü» (U+00FC)
// не записать в Windows-1251 (--output-encoding cp1251)."
std::string UnencodableMessage(char32_t codePoint);

}  // namespace cli
