// The check's part of generating table rows: watching a group's entries,
// the names of empty cells left in a group's rows, a row generated alone
// under watch, and the variables that no row used.
#include <algorithm>
#include <utility>

#include "descr/apply_variables.h"
#include "descr/check/entry_watch.h"
#include "descr/check/problem_texts.h"
#include "descr/check/tag_checks.h"
#include "descr/name_search.h"
#include "descr/row_generator.h"
#include "descr/row_run.h"
#include "descr/row_value.h"
#include "descr/shared/utf8.h"

namespace descr {

namespace {

constexpr char kRowSeparator = '\xFF';  // as row_generator.cpp joins the rows

bool Occurs(std::string_view text, std::string_view name) {
    TNameFinder finder(name);
    return finder.Next(text, 0) != std::string_view::npos;
}

}  // namespace

// A run of fixed entries over the group; with the check watched, stopping as
// soon as one of them is about to cut a later name.
bool TRowRun::ApplyWatchedToGroup(std::span<const TVariable> entries, std::size_t firstFixed) {
    std::optional<TEntryWatch> watch;
    if (check_) {
        const std::span<const std::size_t> variableOf(fixedVariable_.data() + firstFixed, entries.size());
        watch.emplace(*check_, TEntryWatch::TApplication{entries, variableOf, {}}, groupFound_, nullptr);
    }
    auto applied = ApplyVariablesWith(std::move(joined_), entries, TApplyTuning{}, nullptr, watch ? &*watch : nullptr);
    if (!applied.Ok()) return false;
    joined_ = std::move(applied.Text);
    return true;
}

// Whether the group holds a later name that holds this variable's name.
// (Where the name itself harms its surroundings, ApplyToGroup sees on its
// way through the occurrences.)
bool TRowRun::HoldingNameInGroup(const TRowVariable& variable) {
    for (const std::string_view name : check_->Holding().NamesHolding(VariableIndex(variable)))
        if (Occurs(joined_, name)) return true;
    return false;
}

// Before the look-alikes are swapped: each row's text, where the name of a
// column with no value in that row is still there, and its letters after "|"
// that make no tag.
void TRowRun::FindNamesLeftInGroup(const TRowCells& rows, std::size_t first, std::size_t end) {
    const std::string_view joined = joined_;
    colourToRead_.assign(end - first, 0);
    std::size_t partStart = 0;
    for (std::size_t row = first; row < end; ++row) {
        const std::size_t partEnd = joined.find(kRowSeparator, partStart);
        if (partEnd == std::string_view::npos) return;  // the cut fails, and the rows are done alone
        const std::string_view part = joined.substr(partStart, partEnd - partStart);
        partStart = partEnd + 1;
        // The columns are among the steps, which are far fewer than the
        // variables where a file of entries is given.
        for (const TStep& step : steps_) {
            if (step.FromCells == nullptr) continue;
            const TRowVariable& variable = *step.FromCells;
            if (!variable.Origin.Column || variable.Name.empty()) continue;
            const std::size_t i = VariableIndex(variable);
            if (RowValue(variable, rows, row, rowPrefixed_[i])) continue;
            const std::size_t at = part.find(variable.Name);
            if (at == std::string_view::npos) continue;
            groupFound_[i] = 1;
            groupProblems_.push_back({row, check_->NameLeft(i).At(part, at, CountCharacters(part.substr(0, at)) + 1)});
        }
        rowProblems_.clear();
        colourToRead_[row - first] = CheckTagLetters(part, rowProblems_) ? 1 : 0;
        for (TDescrProblem& problem : rowProblems_) groupProblems_.push_back({row, std::move(problem)});
    }
}

// The group is done: what it found counts, and the lines that may hold a
// broken colour tag are read for them.
void TRowRun::CommitGroupCheck(std::size_t first, std::size_t end) {
    for (std::size_t i = 0; i < found_.size(); ++i) found_[i] |= groupFound_[i];
    const auto groupStart = static_cast<std::ptrdiff_t>(problems_.size());
    for (TRowProblem& problem : groupProblems_) problems_.push_back(std::move(problem));
    for (std::size_t row = first; row < end; ++row) {
        if (colourToRead_[row - first] == 0) continue;
        rowProblems_.clear();
        CheckColourTags(results_[row].Text, rowProblems_);
        for (TDescrProblem& problem : rowProblems_) problems_.push_back({row, std::move(problem)});
    }
    // Each row's problems together, in the order they were found.
    std::stable_sort(problems_.begin() + groupStart, problems_.end(),
                     [](const TRowProblem& a, const TRowProblem& b) { return a.Row < b.Row; });
}

// One row, its entries (entries_, entryVariable_, present_) and lines
// (lines_) laid out, generated under watch.
void TRowRun::GenerateRowWatched(std::size_t row) {
    rowProblems_.clear();
    rowFound_.assign(variables_.size(), 0);
    TEntryWatch watch(*check_, {entries_, entryVariable_, present_}, rowFound_, &rowProblems_);
    results_[row] = GenerateWatchedDescription(lines_, entries_, options_, measureSaving_, watch);
    if (!results_[row].Ok()) return;
    for (std::size_t i = 0; i < found_.size(); ++i) found_[i] |= rowFound_[i];
    CheckColourTags(results_[row].Text, rowProblems_);
    for (TDescrProblem& problem : rowProblems_) problems_.push_back({row, std::move(problem)});
}

std::vector<TDescrProblem> TRowRun::UnusedVariables(std::span<const unsigned char> found, bool oneText) const {
    std::vector<TDescrProblem> problems;
    if (check_) check_->AppendUnused(found, !oneText, problems);
    return problems;
}

}  // namespace descr
