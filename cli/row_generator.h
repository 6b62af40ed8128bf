// The table rows' descriptions: the command line's entries first, then each
// row's variables from left to right, each result exactly what the window
// would give for that row's text, entries and options.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/row_block.h"
#include "cli/table_columns.h"
#include "descr/description_generator.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace cli {

struct TRowOutcome {
    std::string Result;   // empty when the row has none
    std::string Problem;  // why the row has no result; empty when it has one
    std::size_t LookAlikeSaving = 0;

    bool Ok() const { return Problem.empty(); }
};

// One per worker thread.
//
// Applying the same command-line entries row by row would set each entry up
// anew for every row, which costs more than the search itself on short
// texts. So the rows of a batch are joined, a few kilobytes of them at a
// time, into one text, separated by the byte 0xFF, and the command-line
// entries are applied to each such group in one call; then each row's own
// variables and the look-alike swap are applied to its part. That gives the
// same text as applying everything to each row alone: no entry holds 0xFF,
// so no name can match across a separator or inside one, and no value brings
// one in; the separators come out as they went in, and a row text holding
// 0xFF (never in well-formed UTF-8) shows as a part too many. Where that
// happens, or the joined text meets the growth limit, the group's rows are
// generated one by one.
//
// Its buffers are kept from batch to batch, so that a row costs next to no
// allocation.
class TRowGenerator {
public:
    TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns, descr::TDescrOptions options,
                  bool measureSaving);
    // Moving keeps the entries' strings where they are, and with them the
    // views into them; a copy would not.
    TRowGenerator(TRowGenerator&&) = default;
    TRowGenerator(const TRowGenerator&) = delete;
    TRowGenerator& operator=(const TRowGenerator&) = delete;

    // The outcomes of the block's first `rowCount` rows, in order, valid
    // until the next call.
    const std::vector<TRowOutcome>& GenerateRows(const TRowBlock& block, std::size_t rowCount);

private:
    std::string RowProblem(const TRowBlock& block, std::size_t row) const;
    std::size_t JoinGroup(const TRowBlock& block, std::size_t first, std::size_t rowCount);
    bool ApplyCommandLineEntriesTogether(const TRowBlock& block, std::size_t first, std::size_t end);
    void GenerateAlone(const TRowBlock& block, std::size_t first, std::size_t end);
    void AddRowVariables(const TRowBlock& block, std::size_t row);
    void FinishRow(const TRowBlock& block, std::size_t row, std::string_view text, bool withCommandLine);

    descr::TVariableList commandLineList_;
    std::vector<descr::TVariable> commandLine_;  // split, pointing into commandLineList_
    bool joinable_;
    const TTableColumns& columns_;
    descr::TDescrOptions options_;
    bool measureSaving_;

    // Kept from batch to batch.
    std::vector<TRowOutcome> outcomes_;
    std::vector<std::string_view> lines_;
    std::string joined_;
    std::vector<std::string_view> parts_;
    std::vector<descr::TVariable> entries_;  // for the row at hand
    std::vector<std::string> cutEntries_;    // by variable column: "name=value" where the name holds "="
};

}  // namespace cli
