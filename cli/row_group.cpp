// Rows generated together: a group of rows joined into one text, the command
// line's entries applied in one call, each variable column in one pass, the
// look-alikes swapped at once, and the text cut back into rows.
#include <utility>

#include "cli/row_generator.h"
#include "cli/row_group.h"
#include "descr/apply_variables.h"
#include "descr/descr_lines.h"
#include "descr/look_alikes.h"
#include "descr/name_search.h"

namespace cli {

namespace {

// The rows joined into one group, in bytes of their texts. Few enough rows
// that an entry's name is missing from many groups, so that most entries copy
// no text, and the group stays in the processor's first cache while each
// entry searches it; enough that setting the entries up costs little per row.
constexpr std::size_t kGroupBytes = 8 * 1024;

}  // namespace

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

// False when the joined text meets the growth limit (a single row might not)
// or does not come back in as many parts as it went in; the group's rows are
// then untouched.
bool TRowGenerator::GenerateGroup(const TRowBlock& block, std::size_t first, std::size_t end) {
    if (!commandLine_.empty()) {
        auto applied = descr::ApplyVariables(std::move(joined_), commandLine_);
        if (!applied.Ok()) return false;
        joined_ = std::move(applied.Text);
    }
    for (const TColumnVariable& variable : columnVariables_) {
        if (!ApplyColumnToGroup(variable, block, first, end)) return false;
    }
    if (options_.ExtendDescr && !measureSaving_) descr::ReplaceLookAlikesInPlace(joined_);
    return CutGroup(first, end);
}

// Every occurrence of the column's name in a row's part becomes that row's
// value, searching left to right and never inside a value put in; the parts
// of rows whose cell is empty keep theirs.
bool TRowGenerator::ApplyColumnToGroup(const TColumnVariable& variable, const TRowBlock& block, std::size_t first,
                                       std::size_t end) {
    const std::string_view name = variable.Name;
    if (name.empty()) return true;
    const std::string_view text = joined_;
    descr::TNameFinder finder(name);
    std::size_t hit = finder.Next(text, 0);
    std::size_t row = first;  // the row whose part holds `hit`
    while (row < end && !outcomes_[row].Ok()) ++row;
    std::size_t partEnd = text.find(kRowSeparator);
    std::size_t copied = 0;  // the bytes of `text` before this are in spare_
    bool replaced = false;
    spare_.clear();
    while (hit != std::string_view::npos) {
        while (partEnd < hit) {
            do ++row;
            while (row < end && !outcomes_[row].Ok());
            partEnd = text.find(kRowSeparator, partEnd + 1);
        }
        if (row >= end) return false;  // a row held a separator of its own
        const std::string_view cell = block.Cell(row, variable.Column);
        if (cell.empty()) {
            hit = partEnd == std::string_view::npos ? partEnd : finder.Next(text, partEnd + 1);
            continue;
        }
        spare_.append(text.substr(copied, hit - copied)).append(variable.ValuePrefix).append(cell);
        if (spare_.size() > descr::kMaxDescrSize) return false;
        copied = hit + name.size();
        replaced = true;
        hit = finder.Next(text, copied);
    }
    if (!replaced) return true;
    spare_.append(text.substr(copied));
    joined_.swap(spare_);
    return true;
}

// Gives each row of the group its part, with the look-alike swap where it is
// still to be done.
bool TRowGenerator::CutGroup(std::size_t first, std::size_t end) {
    parts_.clear();
    std::string_view rest = joined_;
    for (std::size_t row = first; row < end; ++row) {
        if (!outcomes_[row].Ok()) continue;
        const std::size_t separator = rest.find(kRowSeparator);
        if (separator == std::string_view::npos) return false;
        parts_.push_back(rest.substr(0, separator));
        rest.remove_prefix(separator + 1);
    }
    if (!rest.empty()) return false;
    for (std::size_t row = first, part = 0; row < end; ++row) {
        TRowOutcome& outcome = outcomes_[row];
        if (!outcome.Ok()) continue;
        std::string text = std::move(outcome.Result);
        text.assign(parts_[part++]);
        if (measureSaving_) {
            FinishRow(outcome, text);
        } else {
            outcome.Result = std::move(text);
        }
    }
    return true;
}

}  // namespace cli
