// The rows of a table generated together: each row's description exactly
// what the window gives for the row's text, its variables and the options.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "descr/descr_result.h"
#include "descr/description_check.h"
#include "descr/generation.h"
#include "descr/variable_entry.h"

namespace descr {

// One variable of the rows; the rows' variables are applied in their order. A
// row's value for it is the row's cell in `Column` where that cell is not
// empty, else the fixed `Value`; a row with neither has no such variable.
struct TRowVariable {
    std::string Name;  // an empty name replaces nothing
    std::optional<std::string> Value;
    std::optional<std::size_t> Column;
    // Put before the cell: the column "c=d" names the variable "c", and its
    // cell "x" gives the value "d=x" (see ColumnVariable).
    std::string CellPrefix;
    // Where it came from, for the check's problems.
    TEntryOrigin Origin;
};

// A variable with a fixed value, from a list entry split as the generator
// splits it (SplitVariableEntry).
TRowVariable EntryVariable(std::string_view entry);
// A variable whose value is the row's cell in `column`, as the window would
// take the entry "header=cell": split at the first "=", which may be in the
// header. Its origin says it is a column.
TRowVariable ColumnVariable(std::string_view header, std::size_t column);

// Adds the variable of the column `column`, whose header is `header`, to the
// rows' variables, columns being added from left to right after the fixed
// entries. A column named like a fixed entry (by the name ColumnVariable
// takes from the header) takes that entry's place in the order: a row whose
// cell is not empty gives its own value, and a row whose cell is empty keeps
// the entry's. Of several entries with the name, the first that no column
// has taken yet is the one; a column named like no entry left is a variable
// of its own, applied after those before it.
void AddColumnVariable(std::vector<TRowVariable>& variables, std::string_view header, std::size_t column);

// A problem the check found in one row.
struct TRowProblem {
    std::size_t Row = 0;  // as GenerateRows counts them
    TDescrProblem Problem;
};

// The rows to generate, as the generator reads them.
class TRowCells {
public:
    virtual std::size_t RowCount() const = 0;
    // The cell's text; empty past the end of a short row.
    virtual std::string_view Cell(std::size_t row, std::size_t column) const = 0;

protected:
    ~TRowCells() = default;
};

// One per thread: the rows of a table generated, each exactly as Generate
// (generation.h) generates its text with its variables. Its buffers are kept
// from call to call, so that a row costs next to no allocation.
//
// With the check, the rows' problems are found as they are generated, with
// the results unchanged.
class TRowRun;
class TRowGenerator {
public:
    TRowGenerator(std::vector<TRowVariable> variables, std::size_t textColumn, TGenerationSettings settings);
    TRowGenerator(TRowGenerator&&) noexcept;
    TRowGenerator& operator=(TRowGenerator&&) noexcept;
    TRowGenerator(const TRowGenerator&) = delete;
    TRowGenerator& operator=(const TRowGenerator&) = delete;
    ~TRowGenerator();

    // The results of all the rows, in order, valid until the next call. The
    // caller may take a result's text away (a big one that it keeps longer).
    std::vector<TDescrResult>& GenerateRows(const TRowCells& rows);
    // With the check: the problems of the last call's rows, by row, each
    // row's in the order of its generation; none for a row that failed.
    const std::vector<TRowProblem>& Problems() const;
    // With the check: by variable, whether its name was in some row's text,
    // in all the calls so far (to be merged over every generator of a table).
    std::span<const unsigned char> VariablesFound() const;
    // With the check, once every row is done: a problem for each entry to be
    // reported unused and each column, whose name was in no row (`found`:
    // VariablesFound of every generator of the table, merged). `oneText`: the
    // rows were one description alone, and are worded so.
    std::vector<TDescrProblem> UnusedVariables(std::span<const unsigned char> found, bool oneText = false) const;

private:
    std::unique_ptr<TRowRun> run_;
};

}  // namespace descr
