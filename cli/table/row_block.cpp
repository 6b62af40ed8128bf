// The row block's cells and marks.
#include "cli/table/row_block.h"

#include "descr/shared/utf8.h"

namespace cli {

namespace {

// A block keeps its buffer from batch to batch, but not one that a huge row
// made huge.
constexpr std::size_t kKeptBytes = std::size_t{4} << 20;

}  // namespace

void TRowBlock::Clear(std::uint64_t firstRowNumber) {
    if (bytes_.capacity() > kKeptBytes) std::string().swap(bytes_);
    if (cellEnds_.capacity() > kKeptBytes / sizeof(std::size_t)) std::vector<std::size_t>().swap(cellEnds_);
    bytes_.clear();
    cellEnds_.clear();
    rowEnds_.clear();
    firstRow_ = firstRowNumber;
}

void TRowBlock::HoldOneCell(std::string text, std::uint64_t rowNumber) {
    Clear(rowNumber);
    bytes_ = std::move(text);
    EndCell();
    EndRow();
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

// The cells lie one after another in one buffer, so the whole buffer is
// checked at once. Cut points matter too: two broken halves of a letter in
// neighbouring cells would pass as one, but the second half then begins a
// cell with a continuation byte. Only when something is wrong are the cells
// checked one by one to name the first faulty one.
std::optional<TRowBlock::TMalformedCell> TRowBlock::FindMalformedCell() const {
    bool wellFormed = descr::FindInvalidUtf8(bytes_) == std::string_view::npos;
    for (std::size_t i = 0; wellFormed && i + 1 < cellEnds_.size(); ++i) {
        const std::size_t next = cellEnds_[i];
        wellFormed = next == cellEnds_[i + 1] || !descr::IsUtf8Continuation(bytes_[next]);
    }
    if (wellFormed) return std::nullopt;
    for (std::size_t row = 0; row < RowCount(); ++row) {
        for (std::size_t cell = 0; cell < CellCount(row); ++cell) {
            const std::size_t offset = descr::FindInvalidUtf8(Cell(row, cell));
            if (offset != std::string_view::npos) return TMalformedCell{row, cell, offset};
        }
    }
    return std::nullopt;
}

}  // namespace cli
