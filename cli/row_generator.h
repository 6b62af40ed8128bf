// The table rows' descriptions: the command line's entries first, then each
// row's variables from left to right, each result exactly what the window
// would give for that row's text, entries and options.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/row_block.h"
#include "cli/table_columns.h"
#include "descr/description_generator.h"
#include "descr/variable_list.h"

namespace cli {

struct TRowOutcome {
    std::string Result;
    std::string Problem;  // why the row has no result; empty when it has one
    std::size_t LookAlikeSaving = 0;

    bool Ok() const { return Problem.empty(); }
};

// One per worker thread.
//
// Applying the same command-line entries row by row would set each entry up
// anew for every row, which costs more than the search itself on short
// texts. So the rows of a batch are joined into one text, separated by the
// byte 0xFF, and the command-line entries are applied to all of them in one
// call; then each row's own variables and the look-alike swap are applied to
// its part. That gives the same text as applying everything to each row
// alone: 0xFF occurs in no well-formed UTF-8, and all the text here is
// checked UTF-8, so no name can match across a separator or inside one, and
// no value brings one in. Where that does not hold, or the joined text meets
// the growth limit, the batch's rows are generated one by one.
class TRowGenerator {
public:
    TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns, descr::TDescrOptions options,
                  bool measureSaving);

    // The outcomes of the block's first `rowCount` rows, in order.
    std::vector<TRowOutcome> GenerateRows(const TRowBlock& block, std::size_t rowCount);

private:
    struct TRowWork {
        std::vector<std::string> Entries;  // the row's own variables as entries
        std::string Text;                  // joined lines, then with the command line's entries applied
    };

    std::string RowVariables(const TRowBlock& block, std::size_t row, std::vector<std::string>& entries) const;
    bool ApplyCommandLineEntriesTogether(std::vector<TRowWork>& work, const std::vector<TRowOutcome>& outcomes) const;
    void FinishRow(TRowWork& work, TRowOutcome& outcome) const;
    void GenerateAlone(const TRowBlock& block, std::size_t row, TRowWork& work, TRowOutcome& outcome);

    descr::TVariableList entries_;  // the command line's, then one row's at a time in GenerateAlone
    std::size_t commandLineCount_;
    bool joinable_;
    const TTableColumns& columns_;
    descr::TDescrOptions options_;
    bool measureSaving_;
};

}  // namespace cli
