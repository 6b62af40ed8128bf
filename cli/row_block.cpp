// The row block's cells and marks.
#include "cli/row_block.h"

namespace cli {

void TRowBlock::Clear(std::uint64_t firstRowNumber) {
    bytes_.clear();
    cellEnds_.clear();
    rowEnds_.clear();
    firstRow_ = firstRowNumber;
}

std::string_view TRowBlock::Cell(std::size_t row, std::size_t cell) const {
    if (cell >= CellCount(row)) return {};
    const std::size_t index = FirstCell(row) + cell;
    const std::size_t start = index == 0 ? 0 : cellEnds_[index - 1];
    return std::string_view(bytes_).substr(start, cellEnds_[index] - start);
}

void TRowBlock::RollBack(TMark mark) {
    bytes_.resize(mark.Bytes);
    cellEnds_.resize(mark.Cells);
}

std::string_view TRowBlock::OpenCell() const {
    const std::size_t start = cellEnds_.empty() ? 0 : cellEnds_.back();
    return std::string_view(bytes_).substr(start);
}

std::size_t TRowBlock::CellsInOpenRow() const {
    return cellEnds_.size() - (rowEnds_.empty() ? 0 : rowEnds_.back());
}

}  // namespace cli
