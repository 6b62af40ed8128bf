// What the check records while the entries are applied.
#include "descr/check/entry_watch.h"

#include <optional>
#include <utility>

#include "descr/check/problem_texts.h"
#include "descr/descr_result.h"
#include "descr/replace_pass.h"
#include "descr/shared/utf8.h"

namespace descr {

namespace {

// A cut name's new form is worked out only for values up to this size.
constexpr std::size_t kShownValueBytes = 64;

}  // namespace

TVariableCheck::TVariableCheck(std::vector<std::string_view> names, std::vector<TEntryOrigin> origins)
    : names_(std::move(names)), origins_(std::move(origins)), holding_(names_) {
    if (!origins_.empty()) origins_.resize(names_.size());
}

TEntryOrigin TVariableCheck::Origin(std::size_t variable) const {
    if (!origins_.empty()) return origins_[variable];
    return {"строка " + std::to_string(variable + 1) + " списка", false, false};
}

void TVariableCheck::AppendUnused(std::span<const unsigned char> found, bool inTable,
                                  std::vector<TDescrProblem>& problems) const {
    for (std::size_t variable = 0; variable < origins_.size(); ++variable) {
        const TEntryOrigin& origin = origins_[variable];
        if ((!origin.ReportUnused && !origin.Column) || names_[variable].empty()) continue;
        bool nameFound = false;
        for (std::size_t other = 0; other < Count() && !nameFound; ++other)
            nameFound = found[other] != 0 && names_[other] == names_[variable];
        if (nameFound) continue;
        const TNamedEntry named{names_[variable], origin};
        problems.push_back(origin.Column ? UnusedColumnProblem(named) : UnusedEntryProblem(named, inTable));
    }
}

TEntryWatch::TEntryWatch(const TVariableCheck& check, TApplication application, std::span<unsigned char> found,
                         std::vector<TDescrProblem>* problems)
    : check_(check), application_(application), found_(found), problems_(problems) {}

std::span<const std::string_view> TEntryWatch::NamesHolding(std::size_t entry) const {
    return check_.Holding().NamesHolding(VariableOf(entry));
}

bool TEntryWatch::OnNameHeld(std::size_t entry, std::size_t which) {
    if (problems_ == nullptr) return false;
    const std::size_t cutter = VariableOf(entry);
    const std::size_t cut = check_.Holding().Holders(cutter)[which];
    if (!Present(cut)) return true;  // it would not have been applied here anyway
    found_[cut] = 1;
    // What an occurrence of the cut name becomes, where that is short enough
    // to show: the same replacement, on the name alone.
    const TVariable& applied = application_.Entries[entry];
    std::optional<std::string> becomes;
    if (applied.Value.size() <= kShownValueBytes) {
        becomes.emplace();
        if (ReplaceAllOccurrences(check_.Name(cut), applied.Name, applied.Value, kMaxDescrSize, *becomes) !=
            TReplaceOutcome::Replaced)
            becomes->assign(check_.Name(cut));
    }
    problems_->push_back(
        CutEntryProblem({check_.Name(cutter), check_.Origin(cutter)}, {check_.Name(cut), check_.Origin(cut)}, becomes));
    return true;
}

void TEntryWatch::OnApplied(std::size_t entry, bool found) {
    if (found) found_[VariableOf(entry)] = 1;
}

// A column with no entry here (its cell is empty) leaves its name wherever
// the text still holds it.
void TEntryWatch::OnAllApplied(std::string_view text) {
    if (problems_ == nullptr || application_.Present.empty()) return;
    for (std::size_t variable = 0; variable < check_.Count(); ++variable) {
        const std::string_view name = check_.Name(variable);
        if (Present(variable) || !check_.IsColumn(variable) || name.empty()) continue;
        const std::size_t at = text.find(name);
        if (at == std::string_view::npos) continue;
        found_[variable] = 1;
        problems_->push_back(
            NameLeftProblem({name, check_.Origin(variable)}, text, at, CountCharacters(text.substr(0, at)) + 1));
    }
}

}  // namespace descr
