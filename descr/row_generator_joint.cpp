// The row generator's runs of steps applied to a group in one pass
// (joint_pass.h): a run of fixed entries, or of variables with columns, whose
// values come from the rows.
#include <utility>

#include "descr/check/entry_watch.h"
#include "descr/joint_pass.h"
#include "descr/row_run.h"
#include "descr/row_value.h"

namespace descr {

namespace {

constexpr char kRowSeparator = '\xFF';  // as row_generator.cpp joins the rows

// The values of a run of columns over a group: each occurrence gets its
// variable's value in the row whose part of the joined text holds it. The
// occurrences come left to right, so the row only moves on.
class TGroupRunValues final : public TJointValues {
public:
    TGroupRunValues(std::string_view joined, std::span<const TRowVariable* const> variables, const TRowCells& rows,
                    std::size_t first, std::size_t end, std::vector<std::string>& prefixed)
        : joined_(joined), variables_(variables), rows_(rows), first_(first), end_(end), prefixed_(prefixed) {
        prefixed_.resize((end - first) * variables.size());
        partEnd_ = joined_.find(kRowSeparator);
        row_ = first;
    }

    std::optional<std::string_view> ValueAt(std::size_t entry, std::size_t at) override {
        while (partEnd_ < at) {
            ++row_;
            partEnd_ = joined_.find(kRowSeparator, partEnd_ + 1);
        }
        // Past the group's last row, a row held a separator of its own; the
        // cut finds it.
        if (row_ >= end_) return std::nullopt;
        return RowValue(*variables_[entry], rows_, row_, prefixed_[(row_ - first_) * variables_.size() + entry]);
    }

private:
    std::string_view joined_;
    std::span<const TRowVariable* const> variables_;
    const TRowCells& rows_;
    std::size_t first_, end_;
    std::vector<std::string>& prefixed_;  // by row of the group and variable of the run
    std::size_t row_ = 0;                 // the row whose part holds the last occurrence
    std::size_t partEnd_ = 0;             // the separator after that row's part
};

}  // namespace

// Each run of fixed entries, and each run of two or more variables with
// columns one after another, gets its pass where its names (and the fixed
// values) allow one. With the check, not a run with a name that a later name
// holds: the check looks for that later name at the entry's turn.
void TRowRun::PrepareJointPasses() {
    jointPasses_.resize(steps_.size());
    jointEnd_.assign(steps_.size(), 0);
    if (!joinable_) return;
    std::vector<std::size_t> namesFirst(steps_.size(), 0);  // a run of columns' first in columnNames_
    for (std::size_t s = 0; s < steps_.size(); ++s) {
        jointEnd_[s] = s + 1;
        if (steps_[s].FromCells == nullptr || (s > 0 && steps_[s - 1].FromCells != nullptr)) continue;
        while (jointEnd_[s] < steps_.size() && steps_[jointEnd_[s]].FromCells != nullptr) ++jointEnd_[s];
        namesFirst[s] = columnNames_.size();
        for (std::size_t t = s; t < jointEnd_[s]; ++t) columnNames_.push_back({steps_[t].FromCells->Name, {}});
    }
    std::vector<unsigned char> looks;
    for (std::size_t s = 0; s < steps_.size(); ++s) {
        const bool columns = steps_[s].FromCells != nullptr;
        if (columns && (jointEnd_[s] - s < 2 || (s > 0 && steps_[s - 1].FromCells != nullptr))) continue;
        const std::span<const TVariable> entries =
            columns ? std::span<const TVariable>(columnNames_).subspan(namesFirst[s], jointEnd_[s] - s)
                    : std::span<const TVariable>(fixed_).subspan(steps_[s].FixedFirst,
                                                                 steps_[s].FixedEnd - steps_[s].FixedFirst);
        looks.clear();
        bool held = false;
        for (std::size_t k = 0; k < entries.size() && check_; ++k) {
            looks.push_back(check_->Look(JointVariable(s, k)));
            held = held || !check_->Holding().NamesHolding(JointVariable(s, k)).empty();
        }
        if (!held) jointPasses_[s] = TJointPass::For(entries, looks);
    }
}

// The variable of the `entry`-th entry of the run at `step`.
std::size_t TRowRun::JointVariable(std::size_t step, std::size_t entry) const {
    if (steps_[step].FromCells == nullptr) return fixedVariable_[steps_[step].FixedFirst + entry];
    return VariableIndex(*steps_[step + entry].FromCells);
}

TRowRun::TJointStep TRowRun::ApplyJointly(std::size_t step, const TRowCells& rows, std::size_t first,
                                          std::size_t end) {
    const std::size_t entries = steps_[step].FromCells == nullptr ? steps_[step].FixedEnd - steps_[step].FixedFirst
                                                                  : jointEnd_[step] - step;
    std::optional<TGroupRunValues> values;
    if (steps_[step].FromCells != nullptr) {
        columnRun_.clear();
        for (std::size_t t = step; t < jointEnd_[step]; ++t) columnRun_.push_back(steps_[t].FromCells);
        values.emplace(joined_, columnRun_, rows, first, end, groupPrefixed_);
    }
    jointFound_.assign(entries, 0);
    switch (jointPasses_[step]->Apply(joined_, kMaxDescrSize, spare_, jointFound_, values ? &*values : nullptr)) {
        case TJointPass::TOutcome::None:
            return TJointStep::Done;
        case TJointPass::TOutcome::Replaced:
            joined_.swap(spare_);
            for (std::size_t k = 0; k < entries && check_; ++k)
                if (jointFound_[k] != 0) groupFound_[JointVariable(step, k)] = 1;
            return TJointStep::Done;
        case TJointPass::TOutcome::TooLong:
        case TJointPass::TOutcome::Harmed:
            return TJointStep::RowsAlone;  // as one by one
        case TJointPass::TOutcome::GaveUp:
            break;
    }
    return TJointStep::OneByOne;
}

}  // namespace descr
