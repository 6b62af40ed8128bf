// The map's string table (war3map.wts) as the game and the editor read it:
// entries `STRING <number>`, the `//` lines where the editor names the object
// and field, and the text between a line `{` and a line `}`. The table keeps
// the file's whole text, so that the writer (map_string_writer.h) gives it
// back byte for byte with only the changed strings' texts in new words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/decoding/input_decoding.h"
#include "cli/decoding/output_encoding.h"

namespace cli {

// A stretch of the table's content, in bytes from its start.
struct TContentSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// One entry of the table, in the order the file has them.
struct TMapString {
    std::uint32_t Number = 0;
    std::string Name;            // as the file writes it, the number's digits as they are: "STRING 62"
    std::uint64_t Line = 0;      // the file line of `STRING <number>`, counted from 1
    std::uint64_t TextLine = 0;  // the file line the text starts on
    // The `//` lines between `STRING` and `{`, without the slashes and the
    // spaces around: "Abilities: A06G (Спокойствие), Researchubertip (...)".
    std::vector<std::string> Comments;
    // The text: from after the `{` line's end to before the line end of the
    // line before `}`. Its line breaks are breaks in the game.
    TContentSpan Text;
    // `}` follows `{` at once: not even an empty line between them.
    bool WithoutLines = false;
    // Where in the table's Strings the entry of the same number that came first is:
    // the game shows that one, and this one never.
    std::optional<std::size_t> FirstDefinition;

    // The bytes of the text as it stands in the file, a CR LF two of them:
    // what the game's byte limits count (the game reads the table as UTF-8).
    std::size_t TextBytes() const { return Text.End - Text.Begin; }
};

// A line of a string's text and the line end after it: "\r\n", "\n" or
// "\r"; empty for the text's last line, whose end comes before the `}` line
// and is no part of the text.
struct TMapStringLine {
    std::string_view Text;
    std::string_view End;
};

// The encoding the file was read in; it is written back in the same.
struct TTableEncoding {
    TTextSource Source = TTextSource::Utf8;
    bool ByteOrderMark = false;
    bool BigEndian = false;  // UTF-16 only

    // For FindUnencodable and WriteEncoded (UTF-16 as little-endian).
    TOutputEncoding AsOutput() const;
    // What the file starts with: its byte-order mark, or nothing.
    std::string_view Start() const;
};

struct TMapStringTable {
    std::string Content;  // the file's text as UTF-8, without its byte-order mark
    std::vector<TMapString> Strings;
    TTableEncoding Encoding;

    std::string_view Text(const TMapString& entry) const;
    // The text's lines as the file has them: none when WithoutLines, one
    // empty line for an empty text.
    std::vector<TMapStringLine> Lines(const TMapString& entry) const;
};

// Reads the whole table. `shownName` names the file in messages
// ("«war3map.wts»"). Throws TInputError, naming the line (and the string it
// is in, "строка 120 (STRING 62, строка 3 текста)"), for a file that is no
// string table, a line out of place, a string not closed, a NUL byte or text
// not in its encoding; and as the decoding does for the bytes themselves.
TMapStringTable ReadMapStrings(TByteSource& source, TDeclaredEncoding declared, std::string_view shownName);

// A place in a string's text, for messages: "«war3map.wts», строка 120
// (STRING 62, строка 3 текста), символ 5"; `textLine` counted from 1.
std::string MapStringPlace(std::string_view shownName, const TMapString& entry, std::uint64_t textLine,
                           std::optional<std::size_t> character = std::nullopt);

}  // namespace cli
