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
// Generating each row alone would set every entry up anew for every row, and
// search and copy a few hundred bytes at a time, which costs more than the
// work itself. So the rows of a batch are joined, a few kilobytes of them at
// a time, into one text, separated by the byte 0xFF; the command-line entries
// are applied to such a group in one call, then each variable column to all
// its rows in one pass (every row's occurrences of the column's name get
// that row's cell), then the look-alike swap, and the group is cut back into
// rows. That gives the same text as generating each row alone: no name holds
// 0xFF, so none can match across a separator or inside one, and the rows'
// values come in only where they belong; no entry brings a separator in, and
// a row holding 0xFF (never in well-formed UTF-8) shows as a part too many.
// Where that happens, or the joined text meets the growth limit, the group's
// rows are generated one by one.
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
    // A variable column as the window's list would split its entry
    // "header=cell": at the first "=", which may be in the header.
    struct TColumnVariable {
        std::size_t Column = 0;
        std::string_view Name;    // the header up to its first "="
        std::string ValuePrefix;  // the rest of the header and "=", when the header holds one
    };

    std::string RowProblem(const TRowBlock& block, std::size_t row) const;
    // Together (row_group.cpp).
    std::size_t JoinGroup(const TRowBlock& block, std::size_t first, std::size_t rowCount);
    bool GenerateGroup(const TRowBlock& block, std::size_t first, std::size_t end);
    bool ApplyColumnToGroup(const TColumnVariable& variable, const TRowBlock& block, std::size_t first,
                            std::size_t end);
    bool CutGroup(std::size_t first, std::size_t end);
    // Alone.
    void GenerateAlone(const TRowBlock& block, std::size_t first, std::size_t end);
    void AddRowVariables(const TRowBlock& block, std::size_t row);
    // The look-alike swap and its saving, on a row's text after its variables.
    void FinishRow(TRowOutcome& outcome, std::string& text) const;

    descr::TVariableList commandLineList_;
    std::vector<descr::TVariable> commandLine_;  // split, pointing into commandLineList_
    std::vector<TColumnVariable> columnVariables_;
    bool joinable_ = true;
    const TTableColumns& columns_;
    descr::TDescrOptions options_;
    bool measureSaving_;

    // Kept from batch to batch.
    std::vector<TRowOutcome> outcomes_;
    std::vector<std::string_view> lines_;
    std::string joined_;
    std::string spare_;
    std::vector<std::string_view> parts_;
    std::vector<descr::TVariable> entries_;  // for the row at hand
    std::vector<std::string> cutEntries_;    // by variable column: values after a header's "="
};

}  // namespace cli
