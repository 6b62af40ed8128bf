// Rows generated in groups where they can be, else one by one: a group of rows
// joined into one text, the fixed entries applied in one call, each variable
// with a column in one pass, the look-alikes swapped at once, and the text cut
// back into rows.
#include "descr/row_generator.h"

#include "descr/row_run.h"

#include <utility>

#include "descr/apply_variables.h"
#include "descr/check/entry_watch.h"
#include "descr/check/turn_check.h"
#include "descr/descr_lines.h"
#include "descr/generate_description.h"
#include "descr/look_alikes.h"
#include "descr/replace_pass.h"
#include "descr/row_value.h"
#include "descr/shared/text_place.h"

namespace descr {

namespace {

constexpr char kRowSeparator = '\xFF';  // never part of well-formed UTF-8

// The rows joined into one group, in bytes of their texts. Few enough rows
// that an entry's name is missing from many groups, so that most entries copy
// no text, and the group stays in the processor's first cache while each
// entry searches it; enough that setting the entries up costs little per row.
constexpr std::size_t kGroupBytes = 8 * 1024;

bool HoldsRowSeparator(std::string_view text) {
    return text.find(kRowSeparator) != std::string_view::npos;
}

// The values of a variable over a group: each occurrence gets the value of
// the row whose part of the joined text holds it. The occurrences come left
// to right, so the row only moves on. With a look (turn_check.h), each
// occurrence is also read for harm to its surroundings on the way, which
// spares the check a search of its own.
class TGroupValues final : public TOccurrenceValues {
public:
    TGroupValues(std::string_view joined, const TRowVariable& variable, const TRowCells& rows, std::size_t first,
                 std::size_t end, std::vector<std::string>& prefixed, unsigned char look)
        : joined_(joined),
          variable_(variable),
          rows_(rows),
          first_(first),
          end_(end),
          prefixed_(prefixed),
          look_(look) {
        prefixed_.resize(end - first);
        partEnd_ = joined_.find(kRowSeparator);
        row_ = first;
    }

    // Some occurrence took part of a tag or sat inside a word.
    bool Harmed() const { return harmed_; }

    std::optional<std::string_view> ValueAt(std::size_t hit) override {
        if (look_ != kLookNowhere && !harmed_) harmed_ = TurnHarms(joined_, hit, hit + variable_.Name.size(), look_);
        if (valued_ && partEnd_ >= hit) return value_;
        while (partEnd_ < hit) {
            ++row_;
            partEnd_ = joined_.find(kRowSeparator, partEnd_ + 1);
        }
        // Past the group's last row, a row held a separator of its own; the
        // cut finds it.
        value_ = row_ < end_ ? RowValue(variable_, rows_, row_, prefixed_[row_ - first_]) : std::nullopt;
        valued_ = true;
        return value_;
    }

private:
    std::string_view joined_;
    const TRowVariable& variable_;
    const TRowCells& rows_;
    std::size_t first_, end_;
    std::vector<std::string>& prefixed_;
    unsigned char look_;
    bool harmed_ = false;
    std::size_t row_ = 0;      // the row whose part holds the last occurrence
    std::size_t partEnd_ = 0;  // the separator after that row's part
    bool valued_ = false;      // value_ is that row's
    std::optional<std::string_view> value_;
};

}  // namespace

std::optional<std::string_view> RowValue(const TRowVariable& variable, const TRowCells& rows, std::size_t row,
                                         std::string& prefixed) {
    if (variable.Column) {
        const std::string_view cell = rows.Cell(row, *variable.Column);
        if (!cell.empty()) {
            if (variable.CellPrefix.empty()) return cell;
            return prefixed.assign(variable.CellPrefix).append(cell);
        }
    }
    if (variable.Value) return *variable.Value;
    return std::nullopt;
}

TRowVariable EntryVariable(std::string_view entry) {
    const auto [name, value] = SplitVariableEntry(entry);
    return {std::string(name), std::string(value), std::nullopt, {}, {}};
}

TRowVariable ColumnVariable(std::string_view header, std::size_t column) {
    const std::size_t cut = header.find('=');
    TRowVariable variable{std::string(header.substr(0, cut)), std::nullopt, column, {}, {}};
    if (cut != std::string_view::npos) variable.CellPrefix.assign(header.substr(cut + 1)).push_back('=');
    variable.Origin.Place = TMessagePlace().Column(column + 1).Words();
    variable.Origin.Column = true;
    return variable;
}

void AddColumnVariable(std::vector<TRowVariable>& variables, std::string_view header, std::size_t column) {
    TRowVariable added = ColumnVariable(header, column);
    for (TRowVariable& variable : variables) {
        if (variable.Value && !variable.Column && variable.Name == added.Name) {
            variable.Column = column;
            variable.CellPrefix = std::move(added.CellPrefix);
            // An empty cell keeps the entry's value, so no name is left for
            // want of a cell; but the column is this table's own, so a name
            // that no row holds is worth a word.
            variable.Origin.Place = TMessagePlace::BothSources(variable.Origin.Place, TMessagePlace().Column(column + 1));
            variable.Origin.ReportUnused = true;
            return;
        }
    }
    variables.push_back(std::move(added));
}

TRowRun::TRowRun(std::vector<TRowVariable> variables, std::size_t textColumn, TGenerationSettings settings)
    : variables_(std::move(variables)),
      textColumn_(textColumn),
      options_(settings.Options),
      measureSaving_(settings.MeasureSaving),
      wholeText_(settings.WholeText),
      rowPrefixed_(variables_.size()) {
    for (const TRowVariable& variable : variables_) {
        joinable_ = joinable_ && !HoldsRowSeparator(variable.Name) && !HoldsRowSeparator(variable.CellPrefix) &&
                    !(variable.Value && HoldsRowSeparator(*variable.Value));
        if (variable.Column) {
            steps_.push_back({fixed_.size(), fixed_.size(), &variable});
        } else if (variable.Value) {
            if (steps_.empty() || steps_.back().FromCells != nullptr) steps_.push_back({fixed_.size(), 0, nullptr});
            fixed_.push_back({variable.Name, *variable.Value});
            fixedVariable_.push_back(VariableIndex(variable));
            steps_.back().FixedEnd = fixed_.size();
        }
    }
    if (settings.Check) {
        std::vector<std::string_view> names;
        std::vector<TEntryOrigin> origins;
        for (const TRowVariable& variable : variables_) {
            names.push_back(variable.Name);
            origins.push_back(variable.Origin);
        }
        check_ = std::make_unique<TVariableCheck>(std::move(names), std::move(origins));
        found_.assign(variables_.size(), 0);
    }
    PrepareJointPasses();
}

TRowRun::~TRowRun() = default;

std::vector<TDescrResult>& TRowRun::GenerateRows(const TRowCells& rows) {
    const std::size_t rowCount = rows.RowCount();
    results_.resize(rowCount);
    problems_.clear();
    for (std::size_t first = 0; first < rowCount;) {
        std::size_t end = joinable_ ? JoinGroup(rows, first) : rowCount;
        if (end == first) {
            GenerateAlone(rows, first, ++end);
        } else if (!joinable_ || !GenerateGroup(rows, first, end)) {
            GenerateAlone(rows, first, end);
        }
        first = end;
    }
    return results_;
}

void TRowRun::LayOutLines(std::string_view text) {
    if (!wholeText_) return SplitDescrText(text, lines_);
    lines_.assign(1, text);
}

// Joins the texts of the rows from `first` on, each followed by the
// separator, until they reach kGroupBytes or a row comes whose text alone
// would; returns the end of the group, `first` itself when that row is first.
std::size_t TRowRun::JoinGroup(const TRowCells& rows, std::size_t first) {
    joined_.clear();
    std::size_t row = first;
    for (; row < rows.RowCount() && joined_.size() < kGroupBytes; ++row) {
        if (rows.Cell(row, textColumn_).size() >= kGroupBytes) break;
        LayOutLines(rows.Cell(row, textColumn_));
        AppendDescrLines(joined_, lines_, options_.ReplaceToN);
        joined_.push_back(kRowSeparator);
    }
    return row;
}

// False when the joined text meets the growth limit (a single row might not)
// or does not come back in as many parts as it went in; the group's results
// are then left to GenerateAlone.
bool TRowRun::GenerateGroup(const TRowCells& rows, std::size_t first, std::size_t end) {
    if (check_) {
        groupFound_.assign(variables_.size(), 0);
        groupProblems_.clear();
    }
    for (std::size_t s = 0; s < steps_.size();) {
        if (jointPasses_[s]) {
            const TJointStep joint = ApplyJointly(s, rows, first, end);
            if (joint == TJointStep::RowsAlone) return false;
            if (joint == TJointStep::Done) {
                s = jointEnd_[s];
                continue;
            }
        }
        const TStep& step = steps_[s++];
        if (step.FromCells == nullptr) {
            const std::span<const TVariable> entries(fixed_.data() + step.FixedFirst, step.FixedEnd - step.FixedFirst);
            if (!ApplyWatchedToGroup(entries, step.FixedFirst)) return false;
            continue;
        }
        if (check_ && HoldingNameInGroup(*step.FromCells)) return false;
        if (!ApplyToGroup(*step.FromCells, rows, first, end)) return false;
    }
    if (check_) FindNamesLeftInGroup(rows, first, end);
    if (!measureSaving_) SwapLookAlikes(joined_, options_.ExtendDescr, false);
    if (!CutGroup(first, end)) return false;
    if (check_) CommitGroupCheck(first, end);
    return true;
}

// Every occurrence of the name in a row's part becomes that row's value, by
// the replacement rule; the parts of rows without a value keep theirs. With
// the check, an occurrence that harms its surroundings (in a row with or
// without a value: the rows alone tell which) leaves the group to its rows.
bool TRowRun::ApplyToGroup(const TRowVariable& variable, const TRowCells& rows, std::size_t first, std::size_t end) {
    const unsigned char look =
        check_ ? check_->Look(VariableIndex(variable)) : static_cast<unsigned char>(kLookNowhere);
    TGroupValues values(joined_, variable, rows, first, end, groupPrefixed_, look);
    const TReplaceOutcome outcome = ReplaceEachOccurrence(joined_, variable.Name, values, kMaxDescrSize, spare_);
    if (values.Harmed()) return false;
    switch (outcome) {
        case TReplaceOutcome::None:
            return true;
        case TReplaceOutcome::TooLong:
            return false;
        case TReplaceOutcome::Replaced:
            break;
    }
    if (check_) groupFound_[VariableIndex(variable)] = 1;
    joined_.swap(spare_);
    // Some rows may have grown while others shrank: the group is checked
    // whole, each row then alone.
    return joined_.size() <= kMaxDescrSize;
}

// Gives each row of the group its part, with the look-alike swap where it is
// still to be done.
bool TRowRun::CutGroup(std::size_t first, std::size_t end) {
    parts_.clear();
    std::string_view rest = joined_;
    for (std::size_t row = first; row < end; ++row) {
        const std::size_t separator = rest.find(kRowSeparator);
        if (separator == std::string_view::npos) return false;
        parts_.push_back(rest.substr(0, separator));
        rest.remove_prefix(separator + 1);
    }
    if (!rest.empty()) return false;
    for (std::size_t row = first; row < end; ++row) {
        TDescrResult& result = results_[row];
        result.Text.assign(parts_[row - first]);
        result.Error = {};
        result.LookAlikeSaving = measureSaving_ ? SwapLookAlikes(result.Text, options_.ExtendDescr, true) : 0;
    }
    return true;
}

// Each row with its variables in order, as the window would generate it.
void TRowRun::GenerateAlone(const TRowCells& rows, std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < end; ++row) {
        entries_.clear();
        entryVariable_.clear();
        if (check_) present_.assign(variables_.size(), 0);
        for (std::size_t i = 0; i < variables_.size(); ++i) {
            if (const auto value = RowValue(variables_[i], rows, row, rowPrefixed_[i])) {
                entries_.push_back({variables_[i].Name, *value});
                if (!check_) continue;
                entryVariable_.push_back(i);
                present_[i] = 1;
            }
        }
        LayOutLines(rows.Cell(row, textColumn_));
        if (check_) {
            GenerateRowWatched(row);
        } else {
            results_[row] = GenerateDescription(lines_, entries_, options_, measureSaving_);
        }
    }
}

TRowGenerator::TRowGenerator(std::vector<TRowVariable> variables, std::size_t textColumn, TGenerationSettings settings)
    : run_(std::make_unique<TRowRun>(std::move(variables), textColumn, settings)) {}

TRowGenerator::TRowGenerator(TRowGenerator&&) noexcept = default;
TRowGenerator& TRowGenerator::operator=(TRowGenerator&&) noexcept = default;
TRowGenerator::~TRowGenerator() = default;

std::vector<TDescrResult>& TRowGenerator::GenerateRows(const TRowCells& rows) {
    return run_->GenerateRows(rows);
}

const std::vector<TRowProblem>& TRowGenerator::Problems() const {
    return run_->Problems();
}

std::span<const unsigned char> TRowGenerator::VariablesFound() const {
    return run_->VariablesFound();
}

std::vector<TDescrProblem> TRowGenerator::UnusedVariables(std::span<const unsigned char> found, bool oneText) const {
    return run_->UnusedVariables(found, oneText);
}

}  // namespace descr
