// A batch of table rows and everything the worker makes of it: the output
// rows, the preview items, the messages for standard error and the counts,
// all in row order, ready for the writer to pass on.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/decoding/input_decoding.h"
#include "cli/decoding/output_encoding.h"
#include "cli/report/outcome_report.h"
#include "cli/report/problem_report.h"
#include "cli/table/row_block.h"
#include "cli/table/table_columns.h"
#include "cli/table/table_writer.h"
#include "descr/row_generator.h"

namespace cli {

// With --levels: each row gives a row for each level and one for its learn
// tooltip, named in a column of their own beside `result`.
struct TTableLevels {
    std::string Column = "level";
    bool Learn = false;
    std::optional<std::size_t> LearnColumn;  // the learn tooltip's text; else the row's text
    descr::TDescrOptions Options;            // for the learn tooltip, made apart from the levels
};

struct TTableSettings {
    TTableColumns Columns;
    TTableWriter Writer;
    // What the cells' text must still be checked for, and what to say if
    // it fails; nullptr for cells that need no check.
    const TTextDecoder* Text = nullptr;
    // The output's encoding; a row with a character it cannot hold fails.
    TOutputEncoding Encoding = TOutputEncoding::Utf8;
    bool Preview = false;
    TReportSettings Report;
    // The --problems table, when asked for: each row's problems go into it.
    const TProblemTable* Problems = nullptr;
    const TTableLevels* Levels = nullptr;
};

// A row too big to be copied into the batch's table text (its cells and
// result together past kLargeRowBytes): the writer writes it from the row
// block and its result, in its place after the first `TableEnd` bytes of the
// table text. So a cell of any size is held only in the block, and its
// result only once.
inline constexpr std::size_t kLargeRowBytes = 64 * 1024;
struct TLargeRow {
    std::size_t TableEnd = 0;
    std::size_t Row = 0;
    std::string Result;
    bool Ok = false;
};

struct TTableBatch {
    TRowBlock Rows;
    std::string Table;  // the output rows but the large ones, in the output's encoding
    std::vector<TLargeRow> LargeRows;
    std::string Preview;
    TOutcomeReport Report;    // the rows' lines for standard error, the mistakes over many rows, and the counts
    std::string ProblemRows;  // the rows of the --problems table, encoded
    // Set when a cell is not well-formed text: the batch's rows before it are
    // done, and the run ends with this message once they are written.
    std::string Fatal;

    // Kept from batch to batch: why each row fails its checks (empty when it
    // passes), and the rows that pass, which are generated.
    std::vector<std::string> Problems;
    std::vector<std::size_t> Generated;
    std::vector<descr::TDescrProblem> Shown;  // a row's problems for its preview item
    std::vector<TProblemRecord> Records;      // the batch's problems for the --problems table
    std::string Utf8Table;                    // the rows before they are encoded
};

// The output header, in the output's encoding: the input columns kept, then
// `result` and `bytes`. Throws TInputError when a name has a character the
// encoding cannot hold.
std::string TableHeader(const TTableSettings& settings);

// The rows of a batch that pass their checks (`rows`, by their place in the
// batch), as the generator reads them.
class TCheckedRows final : public descr::TRowCells {
public:
    TCheckedRows(const TRowBlock& block, const std::vector<std::size_t>& rows) : block_(block), rows_(rows) {}

    std::size_t RowCount() const override { return rows_.size(); }
    std::string_view Cell(std::size_t row, std::size_t column) const override {
        return block_.Cell(rows_[row], column);
    }

private:
    const TRowBlock& block_;
    const std::vector<std::size_t>& rows_;
};

// Clears what the batch made last time, and checks its cells' text: returns
// how many of its rows are well-formed text, all of them or those before the
// first faulty cell, which sets `Fatal`.
std::size_t StartBatch(TTableBatch& batch, const TTableSettings& settings);

void ProcessBatch(TTableBatch& batch, descr::TRowGenerator& generator, const TTableSettings& settings);

// The batch's output rows, in order, in pieces.
void WriteBatchTable(const TTableBatch& batch, const TTableSettings& settings,
                     const std::function<void(std::string_view)>& write);

}  // namespace cli
