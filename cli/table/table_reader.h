// Reading a table as spreadsheets write it (csv_dialect.h): rows end in CR LF,
// LF or CR; the separator is found from the header row unless given. The
// table streams through in pieces of any size.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/decoding/input_decoding.h"
#include "cli/table/csv_dialect.h"
#include "cli/table/row_block.h"

namespace cli {

class TTableReader {
public:
    // Reads the header row. Throws TInputError for an empty table or a header
    // whose separator cannot be told.
    TTableReader(TTextDecoder& text, std::optional<char> separator);

    const std::vector<std::string>& Header() const { return header_; }
    // The separator for the output: the one found or given; a semicolon for
    // a table of one column, whose header has none.
    char Separator() const { return separator_ < 0 ? kOneColumnSeparator : static_cast<char>(separator_); }
    // How the header row ended; the output rows end the same way.
    std::string_view LineEnd() const { return lineEnd_; }

    // Fills `block` with the next rows until it holds `maxBytes` of cell text
    // or `maxRows` rows, or the table ends. False when there was no row left.
    // Throws TInputError, naming the row and column, for a quote that is never
    // closed or text after a closing quote. Whether the rows' text is well
    // formed is left to the caller (the header's is checked here).
    bool ReadRows(TRowBlock& block, std::size_t maxBytes, std::size_t maxRows);

private:
    enum class TRecord { Complete, NeedMore, End };

    void Refill();
    void FindSeparator();
    TRecord ParseRecord(TRowBlock& block);
    bool ParseQuotedCell(TRowBlock& block, std::size_t& p);
    void EndCell(TRowBlock& block);
    [[noreturn]] void FailAt(std::size_t column, const std::string& problem) const;

    TTextDecoder& text_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    int separator_ = -1;  // -1: the table has one column and nothing splits a row
    std::array<bool, 256> special_{};
    std::vector<std::string> header_;
    std::string_view lineEnd_ = "\r\n";  // one of the three literals
    std::uint64_t row_ = 1;              // the row being read, counted from the header as row 1
};

}  // namespace cli
