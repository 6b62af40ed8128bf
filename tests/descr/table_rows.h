// Table rows held in memory, as the row generator reads them, for its tests.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "descr/row_generator.h"

class TRows final : public descr::TRowCells {
public:
    explicit TRows(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}

    std::size_t RowCount() const override { return rows_.size(); }
    // Empty past the end of a short row.
    std::string_view Cell(std::size_t row, std::size_t column) const override {
        return column < rows_[row].size() ? std::string_view(rows_[row][column]) : std::string_view();
    }

private:
    std::vector<std::vector<std::string>> rows_;
};
