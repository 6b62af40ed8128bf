// How TRowGenerator (row_generator.h) generates its rows.
#pragma once

#include "descr/inside_only.h"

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
#include "descr/joint_pass.h"
#include "descr/row_generator.h"
#include "descr/variable_entry.h"

namespace descr {

class TVariableCheck;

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
// are generated one by one. So is a row whose text alone fills a group: it
// gains nothing from one, and joining would copy it once more.
//
// Its buffers are kept from call to call, so that a row costs next to no
// allocation.
//
// A run of fixed entries, or of variables with columns, whose names and
// values allow it is applied to a group in one pass (joint_pass.h) wherever
// the group's text allows that too.
//
// With the check, the rows' problems are found as they are generated, with
// the results unchanged: a group whose text holds, when an entry's turn
// comes, a later name that holds that entry's name (about to be cut) has its
// rows generated one by one, each watched, so that only the rows where the
// cut happens report it.
class TRowRun {
public:
    TRowRun(std::vector<TRowVariable> variables, std::size_t textColumn, TGenerationSettings settings);
    // The views into the variables' strings stay valid only where they are.
    TRowRun(const TRowRun&) = delete;
    TRowRun& operator=(const TRowRun&) = delete;
    ~TRowRun();

    // The results of all the rows, in order, valid until the next call. The
    // caller may take a result's text away (a big one that it keeps longer).
    std::vector<TDescrResult>& GenerateRows(const TRowCells& rows);
    // With the check: the problems of the last call's rows, by row, each
    // row's in the order of its generation; none for a row that failed.
    const std::vector<TRowProblem>& Problems() const { return problems_; }
    // With the check: by variable, whether its name was in some row's text,
    // in all the calls so far (to be merged over every generator of a table).
    std::span<const unsigned char> VariablesFound() const { return found_; }
    // With the check, once every row is done: a problem for each entry to be
    // reported unused and each column, whose name was in no row (`found`:
    // VariablesFound of every generator of the table, merged).
    std::vector<TDescrProblem> UnusedVariables(std::span<const unsigned char> found, bool oneText) const;

private:
    // What is applied to a group in one go: a run of fixed entries, prepared
    // once, or one variable whose rows give the values.
    struct TStep {
        std::size_t FixedFirst = 0, FixedEnd = 0;  // in fixed_
        const TRowVariable* FromCells = nullptr;
    };

    // Where a run of steps can be applied in one pass (row_generator_joint.cpp).
    enum class TJointStep { Done, RowsAlone, OneByOne };
    void PrepareJointPasses();
    TJointStep ApplyJointly(std::size_t step, const TRowCells& rows, std::size_t first, std::size_t end);
    std::size_t JointVariable(std::size_t step, std::size_t entry) const;
    std::size_t JoinGroup(const TRowCells& rows, std::size_t first);
    // The row's text as lines_: its typed lines, or the text whole.
    void LayOutLines(std::string_view text);
    bool GenerateGroup(const TRowCells& rows, std::size_t first, std::size_t end);
    bool ApplyToGroup(const TRowVariable& variable, const TRowCells& rows, std::size_t first, std::size_t end);
    bool CutGroup(std::size_t first, std::size_t end);
    void GenerateAlone(const TRowCells& rows, std::size_t first, std::size_t end);
    // The check's part (row_generator_check.cpp).
    bool ApplyWatchedToGroup(std::span<const TVariable> entries, std::size_t firstFixed);
    bool HoldingNameInGroup(const TRowVariable& variable);
    void FindNamesLeftInGroup(const TRowCells& rows, std::size_t first, std::size_t end);
    void CommitGroupCheck(std::size_t first, std::size_t end);
    void GenerateRowWatched(std::size_t row);
    std::size_t VariableIndex(const TRowVariable& variable) const {
        return static_cast<std::size_t>(&variable - variables_.data());
    }

    std::vector<TRowVariable> variables_;
    std::vector<TVariable> fixed_;            // the fixed variables, pointing into variables_
    std::vector<std::size_t> fixedVariable_;  // for each of them, its place in variables_
    std::vector<TStep> steps_;
    // By step: the pass for the run of fixed entries there, or for the columns
    // from there to jointEnd_, where their names and values allow one.
    std::vector<std::optional<TJointPass>> jointPasses_;
    std::vector<std::size_t> jointEnd_;
    std::vector<TVariable> columnNames_;  // the columns' entries for their passes, values given by the rows
    bool joinable_ = true;
    std::size_t textColumn_;
    TDescrOptions options_;
    bool measureSaving_;
    bool wholeText_;

    // Kept from call to call.
    std::vector<TDescrResult> results_;
    std::vector<std::string_view> lines_;
    std::string joined_;
    std::string spare_;
    std::vector<std::string_view> parts_;
    std::vector<TVariable> entries_;  // for the row at hand
    // Values put together with a cell prefix: by row of a group (and variable
    // of a run of columns applied in one pass), by variable of a row alone.
    std::vector<std::string> groupPrefixed_;
    std::vector<std::string> rowPrefixed_;
    std::vector<const TRowVariable*> columnRun_;  // the variables of a run of columns applied in one pass
    std::vector<unsigned char> jointFound_;       // by entry of a run applied in one pass

    // The check, when asked for. What a group finds counts only once the
    // group is done; a group that fails leaves its rows to be done again.
    std::unique_ptr<TVariableCheck> check_;
    std::vector<unsigned char> found_;  // by variable, over every call
    std::vector<TRowProblem> problems_;
    std::vector<unsigned char> groupFound_;
    std::vector<TRowProblem> groupProblems_;
    std::vector<unsigned char> colourToRead_;  // by row of the group: its line may hold a broken colour tag
    std::vector<std::size_t> entryVariable_;  // for the row at hand: each entry's variable
    std::vector<unsigned char> present_;      // by variable: it has an entry in the row at hand
    std::vector<unsigned char> rowFound_;
    std::vector<TDescrProblem> rowProblems_;
};

}  // namespace descr
