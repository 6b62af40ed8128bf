// A table row's value for one of the rows' variables, for the generator and
// its check.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "descr/row_generator.h"

namespace descr {

// The row's value for the variable, if it has one: its cell where that is not
// empty, else the fixed value. A value with a cell prefix is put together in
// `prefixed`.
std::optional<std::string_view> RowValue(const TRowVariable& variable, const TRowCells& rows, std::size_t row,
                                         std::string& prefixed);

}  // namespace descr
