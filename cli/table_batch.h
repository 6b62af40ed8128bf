// A batch of table rows and everything the worker makes of it: the output
// rows, the preview items, the messages for standard error and the counts,
// all in row order, ready for the writer to pass on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cli/result_stats.h"
#include "cli/row_block.h"
#include "cli/row_generator.h"
#include "cli/table_columns.h"
#include "cli/table_writer.h"

namespace cli {

struct TTableSettings {
    TTableColumns Columns;
    TTableWriter Writer;
    bool Preview = false;
    bool Stats = false;
    std::optional<std::size_t> MaxBytes;
};

struct TTableBatch {
    TRowBlock Rows;
    std::string Table;
    std::string Preview;
    std::string Messages;  // whole lines, each starting with the program's name
    TResultStats Stats;
    std::size_t Failed = 0;
    std::size_t OverLimit = 0;
};

// The output header: the input columns kept, then `result` and `bytes`.
std::string TableHeader(const TTableSettings& settings);

void ProcessBatch(TTableBatch& batch, TRowGenerator& generator, const TTableSettings& settings);

}  // namespace cli
