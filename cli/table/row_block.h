// Rows of a table kept together: the cells of many rows in one buffer, so that
// a batch of rows costs a few allocations instead of one for every cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class TRowBlock {
public:
    // Empties the block; its first row will be the table's row `firstRowNumber`.
    void Clear(std::uint64_t firstRowNumber);
    // The block becomes one row of one cell, `text` taken over, not copied.
    void HoldOneCell(std::string text, std::uint64_t rowNumber);

    std::size_t RowCount() const { return rowEnds_.size(); }
    std::uint64_t RowNumber(std::size_t row) const { return firstRow_ + row; }
    std::size_t CellCount(std::size_t row) const { return rowEnds_[row] - FirstCell(row); }
    // The cell's text; an empty text past the end of a short row.
    std::string_view Cell(std::size_t row, std::size_t cell) const;
    std::size_t ByteSize() const { return bytes_.size(); }

    // The first cell that is not well-formed UTF-8, and where in it the fault
    // is; nothing when every cell is well formed.
    struct TMalformedCell {
        std::size_t Row = 0;
        std::size_t Cell = 0;
        std::size_t Offset = 0;  // bytes into the cell
    };
    std::optional<TMalformedCell> FindMalformedCell() const;

    // Building, for the reader. A row that turns out to be incomplete is taken
    // back to the mark made at its start.
    struct TMark {
        std::size_t Bytes = 0;
        std::size_t Cells = 0;
    };
    TMark Mark() const { return {bytes_.size(), cellEnds_.size()}; }
    void RollBack(TMark mark);
    void Append(std::string_view text) { bytes_.append(text); }
    void Append(char c) { bytes_.push_back(c); }
    // The text appended since the last EndCell.
    std::string_view OpenCell() const;
    std::size_t CellsInOpenRow() const;
    void EndCell() { cellEnds_.push_back(bytes_.size()); }
    void EndRow() { rowEnds_.push_back(cellEnds_.size()); }

private:
    std::size_t FirstCell(std::size_t row) const { return row == 0 ? 0 : rowEnds_[row - 1]; }

    std::string bytes_;
    std::vector<std::size_t> cellEnds_;
    std::vector<std::size_t> rowEnds_;  // cell count after each row
    std::uint64_t firstRow_ = 0;
};

}  // namespace cli
