// A batch of descriptions and everything a worker makes of it: the output
// rows, the preview items, the --problems rows and the report, all in row
// order, ready for the writer to pass on. The same for every source.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/output/result_output.h"
#include "cli/report/outcome_report.h"
#include "cli/report/problem_report.h"
#include "cli/source/description_source.h"
#include "cli/table/row_block.h"
#include "descr/row_results.h"

namespace cli {

// What every batch of a run is made into.
struct TBatchSettings {
    const TDescriptionSource* Source = nullptr;
    const TResultOutput* Output = nullptr;
    bool Levels = false;   // each row's results are named by their levels
    bool Preview = false;  // the preview page's items are made
    TReportSettings Report;
    const TProblemTable* Problems = nullptr;  // the --problems table, when asked for
};

// A result too big to be copied into the batch's output text (the row it
// makes past kLargeRowBytes): the writer writes it from the row block and the
// result kept here, in its place after the first `OutputEnd` bytes of the
// output text. So a cell of any size is held only in the block, and each of
// its results once.
inline constexpr std::size_t kLargeRowBytes = 64 * 1024;
struct TLargeRow {
    std::size_t OutputEnd = 0;
    std::size_t Row = 0;
    std::string Level;
    std::string Result;
    bool Ok = false;
};

struct TDescriptionBatch {
    TRowBlock Rows;
    std::string Output;  // the output rows but the large ones, encoded
    std::vector<TLargeRow> LargeRows;
    std::string Preview;
    std::string ProblemRows;  // the rows of the --problems table, encoded
    TOutcomeReport Report;
    // Set when a cell is not well-formed text: the batch's rows before it are
    // done, and the run ends with this message once they are written.
    std::string Fatal;

    // Kept from batch to batch: why each row fails before it is generated
    // (empty when it does not), the rows generated, and what the rows give
    // before it is encoded.
    std::vector<std::string> RowFailures;
    std::vector<std::size_t> Generated;
    std::vector<TProblemRecord> Records;
    std::vector<TLevelProblem> RowProblems;
    std::string Utf8Output;
};

// Generates the batch's rows with `results` and formats what they give.
// Throws TInputError for a failed description of a source that fails whole.
void WorkBatch(TDescriptionBatch& batch, descr::TRowResults& results, const TBatchSettings& settings);

// The batch's output rows, in order, in pieces.
void WriteBatchOutput(const TDescriptionBatch& batch, const TBatchSettings& settings, const TWritePiece& write);

}  // namespace cli
