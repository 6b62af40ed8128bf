// One table row's description: the command line's entries first, then the
// row's variables from left to right, generated as the window generates.
#pragma once

#include <cstddef>
#include <string>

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

// One per worker thread: it keeps the command line's entries in its own list
// and adds and removes each row's variables behind them.
class TRowGenerator {
public:
    TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns, descr::TDescrOptions options,
                  bool measureSaving);

    TRowOutcome Generate(const TRowBlock& block, std::size_t row);

private:
    std::string AddRowVariables(const TRowBlock& block, std::size_t row);
    void RemoveRowVariables();

    descr::TVariableList variables_;
    std::size_t commandLineCount_;
    const TTableColumns& columns_;
    descr::TDescrOptions options_;
    bool measureSaving_;
};

}  // namespace cli
