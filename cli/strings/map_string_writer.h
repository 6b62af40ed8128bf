// Writing the map's string table back: every byte outside the changed
// strings' texts as it was read (the mark, line ends, comments, blank lines,
// order, duplicates and whatever follows the last entry), in the encoding
// it was read in. The table's own text is spliced, never written anew, and
// each string's new text goes out as it comes, in file order.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/strings/map_string_reader.h"

namespace cli {

// A string's new text as the file would hold it: `lines` (UTF-8, each
// without its line end) joined by the line ends the string had, the first
// line's after the first line and so on; lines past those it had take its
// last line break, or the `{` line's end when it had one line. Its size is
// the string's byte count in the file (TMapString::TextBytes). No lines,
// and one empty line, are both the empty text.
std::string JoinedText(const TMapStringTable& table, const TMapString& entry, std::span<const std::string> lines);

class TMapStringWriter {
public:
    using TWrite = std::function<void(std::string_view)>;

    // Writes the byte-order mark the table was read with. The table must
    // outlive the writer.
    TMapStringWriter(const TMapStringTable& table, TWrite write);
    TMapStringWriter(const TMapStringWriter&) = delete;
    TMapStringWriter& operator=(const TMapStringWriter&) = delete;

    // Writes the table on to the text of table.Strings[index], then `lines` in
    // its place. Strings come in file order, each at most once; one not
    // given keeps its text. Text the table's encoding cannot hold (see
    // FindUnencodable with TTableEncoding::AsOutput) is written as
    // WriteEncoded writes it. Throws std::logic_error for a string out of order.
    void Replace(std::size_t index, std::span<const std::string> lines);
    // Writes the rest of the table.
    void Finish();

private:
    void WriteContent(std::size_t end);
    void WriteText(std::string_view utf8);

    const TMapStringTable& table_;
    TWrite write_;
    std::size_t written_ = 0;  // the content is written up to here
    std::size_t next_ = 0;     // the first string Replace may still take
};

}  // namespace cli
