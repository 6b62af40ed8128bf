// What each column of a table is for: the description, the keys carried to
// the output and into messages, and the row's variables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/table/row_block.h"
#include "descr/row_generator.h"
#include "descr/variable_list.h"

namespace cli {

struct TTableColumns {
    std::vector<std::string> Names;  // the header row
    std::size_t Text = 0;
    std::vector<std::size_t> Keys;       // in the order given
    std::vector<std::size_t> Variables;  // left to right
    // Input columns written to the output, in their order: all of them but
    // the `result` and `bytes` of an earlier run, which are made anew.
    std::vector<std::size_t> Output;
};

// Throws TInputError when the text column or a key column is missing, or the
// text column's name is not unique.
TTableColumns LayOutColumns(const std::vector<std::string>& header, std::string_view textColumn,
                            const std::vector<std::string>& keyColumns);

// The rows' variables in the order they are applied: the command line's
// entries first, then the variable columns from left to right. A column
// named like an entry gives that entry each row's own value, in the entry's
// place (descr::AddColumnVariable). Each entry takes its origin from
// `origins` where given, each column its number.
std::vector<descr::TRowVariable> TableVariables(const descr::TVariableList& entries, const TTableColumns& columns,
                                                std::span<const descr::TEntryOrigin> origins = {});

// "строка 7, столбец 3 «hp»" (", символ 5" with a character): a cell's place
// for messages; `column` counts from 1, and the name is given when the header
// has one for it.
std::string CellPlace(std::uint64_t row, std::size_t column, const std::vector<std::string>& names,
                      std::optional<std::size_t> character = std::nullopt);

// The row as messages and the preview name it: "строка 7 «fireball»", the
// row counted as a spreadsheet counts it, then the cells of the key columns.
std::string RowLabel(const TRowBlock& block, std::size_t row, const TTableColumns& columns);
// The cells of the row's key columns as they are, " / " between them.
std::string RowKeys(const TRowBlock& block, std::size_t row, const TTableColumns& columns);

}  // namespace cli
