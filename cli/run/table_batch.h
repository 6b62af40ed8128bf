// A batch of table rows and everything the worker makes of it: the output
// rows, the preview items, the messages for standard error and the counts,
// all in row order, ready for the writer to pass on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/decoding/input_decoding.h"
#include "cli/decoding/output_encoding.h"
#include "cli/report/result_stats.h"
#include "cli/table/row_block.h"
#include "cli/table/table_columns.h"
#include "cli/table/table_writer.h"
#include "descr/row_generator.h"

namespace cli {

struct TTableSettings {
    TTableColumns Columns;
    TTableWriter Writer;
    // What the cells' text must still be checked for, and what to say if
    // it fails; nullptr for cells that need no check.
    const TTextDecoder* Text = nullptr;
    // The output's encoding; a row with a character it cannot hold fails.
    TOutputEncoding Encoding = TOutputEncoding::Utf8;
    bool Preview = false;
    bool Stats = false;
    std::optional<std::size_t> MaxBytes;
};

struct TTableBatch {
    TRowBlock Rows;
    std::string Table;  // in the output's encoding
    std::string Preview;
    std::string Messages;  // whole lines, each starting with the program's name
    TResultStats Stats;    // failed rows counted even without --stats
    std::size_t OverLimit = 0;
    // Set when a cell is not well-formed text: the batch's rows before it are
    // done, and the run ends with this message once they are written.
    std::string Fatal;

    // Kept from batch to batch: why each row fails its checks (empty when it
    // passes), and the rows that pass, which are generated.
    std::vector<std::string> Problems;
    std::vector<std::size_t> Generated;
    std::string Utf8Table;  // the rows before they are encoded
};

// The output header, in the output's encoding: the input columns kept, then
// `result` and `bytes`. Throws TInputError when a name has a character the
// encoding cannot hold.
std::string TableHeader(const TTableSettings& settings);

void ProcessBatch(TTableBatch& batch, descr::TRowGenerator& generator, const TTableSettings& settings);

}  // namespace cli
