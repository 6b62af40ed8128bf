// Reading a table as spreadsheets write it (csv_dialect.h): rows end in CR LF,
// LF or CR; the separator is found from the header row unless given. The
// table streams through: the text is read in pieces and each piece's cells go
// straight into the row block, so that a cell of any size is held once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/decoding/input_decoding.h"
#include "cli/table/csv_dialect.h"
#include "cli/table/row_block.h"
#include "descr/descr_result.h"

namespace cli {

class TTableReader {
public:
    // A quoted cell may hold this much; past it, the opening quote is taken
    // for one never closed, so that a stray quote is reported after a bounded
    // read instead of the rest of the file being taken into one cell. Far
    // above the growth limit of a result; an unquoted cell has no bound.
    static constexpr std::size_t kQuotedCellLimit = 4 * descr::kMaxDescrSize;

    // Reads the header row. Throws TInputError for an empty table, a header
    // whose separator cannot be told, or a header that cannot be read.
    TTableReader(TTextDecoder& text, std::optional<char> separator, std::size_t quotedCellLimit = kQuotedCellLimit);

    const std::vector<std::string>& Header() const { return header_; }
    // The separator for the output: the one found or given; a semicolon for
    // a table of one column, whose header has none.
    char Separator() const { return separator_ < 0 ? kOneColumnSeparator : static_cast<char>(separator_); }
    // How the header row ended; the output rows end the same way.
    std::string_view LineEnd() const { return lineEnd_; }

    // Fills `block` with the next rows until it holds `maxBytes` of cell text
    // or `maxRows` rows, or the table ends. False when there was no row left.
    // A table that cannot be read further (a quote never closed, text after a
    // closing quote, a file that fails) hands out the rows before the faulty
    // one first; the next call throws TInputError naming the row and column.
    // Whether the rows' text is well formed is left to the caller (the
    // header's is checked here).
    bool ReadRows(TRowBlock& block, std::size_t maxBytes, std::size_t maxRows);

private:
    enum class TRecord { Complete, NeedMore, End };

    void Refill();
    void FindSeparator();
    void ReadHeader();
    bool StartRow(TRowBlock& block);
    TRecord ParseRecord(TRowBlock& block);
    void EndCell(TRowBlock& block);
    void CheckQuotedSize(const TRowBlock& block) const;
    void CheckHeaderSize(const TRowBlock& block) const;
    [[noreturn]] void FailAt(std::size_t column, const std::string& problem) const;

    TTextDecoder& text_;
    std::size_t quotedCellLimit_;
    std::string buffer_;  // text read and not yet parsed, from pos_ on
    std::size_t pos_ = 0;
    bool ended_ = false;
    int separator_ = -1;  // -1: the table has one column and nothing splits a row
    std::array<bool, 256> special_{};
    std::vector<std::string> header_;
    std::string_view lineEnd_ = "\r\n";  // one of the three literals
    std::uint64_t row_ = 1;              // the row being read, counted from the header as row 1

    // The row being read, across pieces of text.
    bool rowOpen_ = false;
    TRowBlock::TMark rowMark_;
    TCsvCell cell_ = TCsvCell::Start;  // where the row being read stands when the text read so far ends
    std::size_t quotedColumn_ = 0;  // where the quoted cell being read opened
    bool lastEndedInCr_ = false;    // a line feed that comes next belongs to that row's end
    std::exception_ptr fault_;      // thrown by the next ReadRows
};

}  // namespace cli
