// A table row's cells checked before it is generated: as the window checks a
// new variable, and for cells beyond the header's columns.
#pragma once

#include <cstddef>
#include <string>

#include "cli/table/row_block.h"
#include "cli/table/table_columns.h"

namespace cli {

// Why the row fails, each faulty cell named; empty when it passes. A cell is
// a variable named by its column's header, an empty cell no variable: a cell
// the window would refuse (under a column with no name) fails, and so do
// non-empty cells beyond the header's columns.
std::string RowProblem(const TRowBlock& block, std::size_t row, const TTableColumns& columns);

}  // namespace cli
