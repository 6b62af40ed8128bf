// The rows of a table generated together: each row's description exactly
// what the window gives for the row's text, its variables and the options.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descr/descr_result.h"
#include "descr/description_generator.h"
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
};

// A variable with a fixed value, from a list entry split as the generator
// splits it (SplitVariableEntry).
TRowVariable EntryVariable(std::string_view entry);
// A variable whose value is the row's cell in `column`, as the window would
// take the entry "header=cell": split at the first "=", which may be in the
// header.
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

// The rows to generate, as the generator reads them.
class TRowCells {
public:
    virtual std::size_t RowCount() const = 0;
    // The cell's text; empty past the end of a short row.
    virtual std::string_view Cell(std::size_t row, std::size_t column) const = 0;

protected:
    ~TRowCells() = default;
};

// One per thread.
//
// Generating each row alone would set every fixed entry up anew for every
// row, and search and copy a few hundred bytes at a time, which costs more
// than the work itself. So the rows are joined, a few kilobytes of them at a
// time, into one text, separated by the byte 0xFF; each run of fixed entries
// is applied to such a group in one call, each variable with a column to all
// its rows in one pass (every row's occurrences of the name get that row's
// value), then the look-alike swap, and the group is cut back into rows. That
// gives the same text as generating each row alone: no name holds 0xFF, so
// none can match across a separator or inside one, and the rows' values come
// in only where they belong; no fixed value brings a separator in, and a row
// holding 0xFF (never in well-formed UTF-8) shows as a part too many. Where
// that happens, or the joined text meets the growth limit, the group's rows
// are generated one by one.
//
// Its buffers are kept from call to call, so that a row costs next to no
// allocation.
class TRowGenerator {
public:
    // With `measureSaving`, each result says how many bytes the look-alike
    // swap saved or would save.
    TRowGenerator(std::vector<TRowVariable> variables, std::size_t textColumn, TDescrOptions options,
                  bool measureSaving);
    // Moving keeps the variables' strings where they are, and with them the
    // views into them; a copy would not.
    TRowGenerator(TRowGenerator&&) = default;
    TRowGenerator(const TRowGenerator&) = delete;
    TRowGenerator& operator=(const TRowGenerator&) = delete;

    // The results of all the rows, in order, valid until the next call.
    const std::vector<TDescrResult>& GenerateRows(const TRowCells& rows);

private:
    // What is applied to a group in one go: a run of fixed entries, prepared
    // once, or one variable whose rows give the values.
    struct TStep {
        std::size_t FixedFirst = 0, FixedEnd = 0;  // in fixed_
        const TRowVariable* FromCells = nullptr;
    };

    std::size_t JoinGroup(const TRowCells& rows, std::size_t first);
    bool GenerateGroup(const TRowCells& rows, std::size_t first, std::size_t end);
    bool ApplyToGroup(const TRowVariable& variable, const TRowCells& rows, std::size_t first, std::size_t end);
    bool CutGroup(std::size_t first, std::size_t end);
    void GenerateAlone(const TRowCells& rows, std::size_t first, std::size_t end);

    std::vector<TRowVariable> variables_;
    std::vector<TVariable> fixed_;  // the fixed variables, pointing into variables_
    std::vector<TStep> steps_;
    bool joinable_ = true;
    std::size_t textColumn_;
    TDescrOptions options_;
    bool measureSaving_;

    // Kept from call to call.
    std::vector<TDescrResult> results_;
    std::vector<std::string_view> lines_;
    std::string joined_;
    std::string spare_;
    std::vector<std::string_view> parts_;
    std::vector<TVariable> entries_;  // for the row at hand
    // Values put together with a cell prefix: by row of a group, by variable
    // of a row alone.
    std::vector<std::string> groupPrefixed_;
    std::vector<std::string> rowPrefixed_;
};

}  // namespace descr
