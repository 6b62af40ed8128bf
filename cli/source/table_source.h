// A table's rows as a source of descriptions: what each column is for, how a
// row is named and checked, and the output table that goes with it. The
// table source reads them from a file; tests hand them over in a block.
#pragma once

#include <optional>
#include <string>

#include "cli/source/description_source.h"
#include "cli/table/row_checks.h"
#include "cli/table/table_columns.h"

namespace cli {

class TTableRows : public TDescriptionSource {
public:
    TTableRows(TTableColumns columns, TTableWriter writer, bool fromSpreadsheet)
        : columns_(std::move(columns)), writer_(std::move(writer)), fromSpreadsheet_(fromSpreadsheet) {}

    // With levels: the level column's name, which no column of the table may
    // have, and the learn tooltip's own column, which is then no variable.
    // Throws TUsageError or TInputError naming the option.
    void LayOutLevels(const std::string& levelColumn, const std::optional<std::string>& learnColumn);

    const TTableColumns& Columns() const { return columns_; }
    std::size_t TextColumn() const override { return columns_.Text; }
    std::size_t ColumnCount() const override { return columns_.Names.size(); }
    std::optional<std::size_t> LearnColumn() const override { return learnColumn_; }
    std::vector<descr::TRowVariable> Variables(const TCollectedEntries& entries) const override {
        return TableVariables(entries.List, columns_, entries.Origins);
    }

    bool Read(TRowBlock&) override { return false; }
    std::string RowFailure(const TRowBlock& rows, std::size_t row) const override {
        return RowProblem(rows, row, columns_);
    }
    std::string Label(const TRowBlock& rows, std::size_t row) const override { return RowLabel(rows, row, columns_); }
    std::optional<std::uint64_t> Number(const TRowBlock& rows, std::size_t row) const override {
        return rows.RowNumber(row);
    }
    std::string Keys(const TRowBlock& rows, std::size_t row) const override { return RowKeys(rows, row, columns_); }

    std::string_view RunLabel() const override { return "Вся таблица"; }
    TTableWriter ProblemsWriter() const override { return writer_; }
    bool FromSpreadsheet() const override { return fromSpreadsheet_; }
    std::unique_ptr<TResultOutput> ResultOutput(TOutputEncoding encoding) const override;

private:
    TTableColumns columns_;
    TTableWriter writer_;
    bool fromSpreadsheet_;
    std::optional<std::string> levelColumn_;
    std::optional<std::size_t> learnColumn_;
};

}  // namespace cli
