// A table's results: the input's rows again, each with its result and its
// size in bytes (and with levels, a row for each level), in the input's
// separator and row ending.
#pragma once

#include <optional>
#include <string>

#include "cli/output/result_output.h"
#include "cli/table/table_columns.h"
#include "cli/table/table_writer.h"

namespace cli {

class TTableOutput final : public TResultOutput {
public:
    // `levelColumn`: with levels, the name of the column that names each
    // row's level.
    TTableOutput(TOutputEncoding encoding, TTableColumns columns, TTableWriter writer,
                 std::optional<std::string> levelColumn)
        : TResultOutput(encoding),
          columns_(std::move(columns)),
          writer_(std::move(writer)),
          levelColumn_(std::move(levelColumn)) {}

    // The mark and the header: the input columns kept, then the level
    // column, `result` and `bytes`. Throws TInputError when a name has a
    // character the encoding cannot hold.
    std::string Start() const override;
    std::string WhyUnwritable(const TRowBlock& rows, std::size_t row, std::span<const descr::TRowResult> results,
                              bool levels) const override;
    std::size_t RowBytes(const TRowBlock& rows, std::size_t row, std::string_view result) const override;
    void WriteRow(const TWritePiece& write, const TRowBlock& rows, std::size_t row, std::string_view level,
                  std::string_view result, bool ok) const override;

private:
    TTableColumns columns_;
    TTableWriter writer_;
    std::optional<std::string> levelColumn_;
};

}  // namespace cli
