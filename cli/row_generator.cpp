// A batch of rows: their checks, the command line's entries applied to all of
// them at once, then each row's own variables.
#include "cli/row_generator.h"

#include <utility>

#include "cli/result_stats.h"
#include "descr/descr_lines.h"
#include "descr/look_alikes.h"

namespace cli {

namespace {

constexpr char kRowSeparator = '\xFF';  // never part of well-formed UTF-8

// The rows joined for one call, in bytes of their texts. Few enough rows that
// an entry's name is missing from many groups, so that most entries copy no
// text, and the group stays in the processor's first cache while each entry
// searches it; enough that setting the entries up costs little per row.
constexpr std::size_t kGroupBytes = 8 * 1024;

}  // namespace

TRowGenerator::TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns,
                             descr::TDescrOptions options, bool measureSaving)
    : commandLineList_(entries),
      joinable_(entries.Count() > 0),
      columns_(columns),
      options_(options),
      measureSaving_(measureSaving),
      cutEntries_(columns.Variables.size()) {
    for (std::size_t i = 0; i < commandLineList_.Count(); ++i) {
        const std::string& entry = commandLineList_.Get(i);
        commandLine_.push_back(descr::SplitVariableEntry(entry));
        joinable_ = joinable_ && entry.find(kRowSeparator) == std::string::npos;
    }
}

const std::vector<TRowOutcome>& TRowGenerator::GenerateRows(const TRowBlock& block, std::size_t rowCount) {
    outcomes_.resize(rowCount);
    for (std::size_t row = 0; row < rowCount; ++row) {
        TRowOutcome& outcome = outcomes_[row];
        outcome.Result.clear();
        outcome.Problem = RowProblem(block, row);
        outcome.LookAlikeSaving = 0;
    }
    for (std::size_t first = 0; first < rowCount;) {
        const std::size_t end = joinable_ ? JoinGroup(block, first, rowCount) : rowCount;
        if (!joinable_ || !ApplyCommandLineEntriesTogether(block, first, end)) GenerateAlone(block, first, end);
        first = end;
    }
    return outcomes_;
}

// A cell is a variable named by its column's header; an empty cell is no
// variable. A cell the window would refuse (a column with no name) and cells
// beyond the header's columns make the row fail, each named in the problem.
std::string TRowGenerator::RowProblem(const TRowBlock& block, std::size_t row) const {
    std::string problem;
    for (const std::size_t column : columns_.Variables) {
        const std::string_view value = block.Cell(row, column);
        if (value.empty()) continue;
        if (const auto refusal = descr::CheckVariable(columns_.Names[column], value)) {
            problem += (problem.empty() ? "" : "; ") + std::string("столбец ") + std::to_string(column + 1) + ": " +
                       std::string(*refusal);
        }
    }
    const std::size_t cells = block.CellCount(row);
    for (std::size_t column = columns_.Names.size(); column < cells; ++column) {
        if (!block.Cell(row, column).empty()) {
            problem += (problem.empty() ? "" : "; ") + std::string("лишняя непустая ячейка ") +
                       std::to_string(column + 1) + ": в заголовке всего " +
                       CountWith(columns_.Names.size(), "столбец", "столбца", "столбцов") + ".";
            break;
        }
    }
    return problem;
}

// Joins the texts of the rows from `first` on that have no problem, each
// followed by the separator, until they reach kGroupBytes; returns the end of
// the group.
std::size_t TRowGenerator::JoinGroup(const TRowBlock& block, std::size_t first, std::size_t rowCount) {
    joined_.clear();
    std::size_t row = first;
    for (; row < rowCount && joined_.size() < kGroupBytes; ++row) {
        if (!outcomes_[row].Ok()) continue;
        descr::SplitDescrText(block.Cell(row, columns_.Text), lines_);
        descr::AppendDescrLines(joined_, lines_, options_.ReplaceToN);
        joined_.push_back(kRowSeparator);
    }
    return row;
}

// The command line's entries over the joined group, then each row's own
// variables over its part. False when the joined text meets the growth limit
// (a single row might not) or does not come back in as many parts as it went
// in; the group's rows are then untouched.
bool TRowGenerator::ApplyCommandLineEntriesTogether(const TRowBlock& block, std::size_t first, std::size_t end) {
    auto applied = descr::ApplyVariables(std::move(joined_), commandLine_);
    if (!applied.Ok()) return false;
    parts_.clear();
    std::string_view rest = applied.Text;
    for (std::size_t row = first; row < end; ++row) {
        if (!outcomes_[row].Ok()) continue;
        const std::size_t separator = rest.find(kRowSeparator);
        if (separator == std::string_view::npos) return false;
        parts_.push_back(rest.substr(0, separator));
        rest.remove_prefix(separator + 1);
    }
    if (!rest.empty()) return false;
    for (std::size_t row = first, part = 0; row < end; ++row) {
        if (outcomes_[row].Ok()) FinishRow(block, row, parts_[part++], false);
    }
    joined_ = std::move(applied.Text);  // its buffer, for the next group
    return true;
}

void TRowGenerator::GenerateAlone(const TRowBlock& block, std::size_t first, std::size_t end) {
    std::string text;
    for (std::size_t row = first; row < end; ++row) {
        if (!outcomes_[row].Ok()) continue;
        descr::SplitDescrText(block.Cell(row, columns_.Text), lines_);
        text.clear();
        descr::AppendDescrLines(text, lines_, options_.ReplaceToN);
        FinishRow(block, row, text, true);
    }
}

// The entry "name=value" of each nonempty cell, split as the window's list
// splits it: at the first "=", which may be in the header.
void TRowGenerator::AddRowVariables(const TRowBlock& block, std::size_t row) {
    for (std::size_t i = 0; i < columns_.Variables.size(); ++i) {
        const std::size_t column = columns_.Variables[i];
        const std::string_view value = block.Cell(row, column);
        if (value.empty()) continue;
        const std::string& name = columns_.Names[column];
        if (name.find('=') == std::string::npos) {
            entries_.push_back({name, value});
        } else {
            cutEntries_[i].assign(name).append(1, '=').append(value);
            entries_.push_back(descr::SplitVariableEntry(cutEntries_[i]));
        }
    }
}

// The row's own variables (after the command line's, when asked) and the
// look-alike swap, over `text`; the result goes into the buffer the row's
// outcome held before.
void TRowGenerator::FinishRow(const TRowBlock& block, std::size_t row, std::string_view text, bool withCommandLine) {
    TRowOutcome& outcome = outcomes_[row];
    entries_.clear();
    if (withCommandLine) entries_.assign(commandLine_.begin(), commandLine_.end());
    AddRowVariables(block, row);
    std::string work = std::move(outcome.Result);
    work.assign(text);
    auto applied = descr::ApplyVariables(std::move(work), entries_);
    if (!applied.Ok()) {
        outcome.Result.clear();
        outcome.Problem = applied.Error;
        return;
    }
    std::string& result = applied.Text;
    if (measureSaving_) {
        // The bytes the swap saves (with -x) or would save (without it).
        std::string swapped = result;
        descr::ReplaceLookAlikesInPlace(swapped);
        outcome.LookAlikeSaving = result.size() - swapped.size();
        if (options_.ExtendDescr) result.swap(swapped);
    } else if (options_.ExtendDescr) {
        descr::ReplaceLookAlikesInPlace(result);
    }
    outcome.Result = std::move(result);
}

}  // namespace cli
