// What the check records while the entries are applied.
#include "descr/check/entry_watch.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "descr/check/problem_texts.h"
#include "descr/check/tag_checks.h"
#include "descr/check/turn_check.h"
#include "descr/descr_result.h"
#include "descr/replace_pass.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"

namespace descr {

namespace {

// A cut name's new form is worked out only for values up to this size.
constexpr std::size_t kShownValueBytes = 64;

}  // namespace

TVariableCheck::TVariableCheck(std::vector<std::string_view> names, std::vector<TEntryOrigin> origins)
    : names_(std::move(names)), origins_(std::move(origins)), holding_(names_) {
    if (!origins_.empty()) origins_.resize(names_.size());
    looks_.reserve(names_.size());
    for (const std::string_view name : names_) looks_.push_back(TurnLook(name));
    nameLeft_.resize(origins_.size());
    for (std::size_t variable = 0; variable < origins_.size(); ++variable)
        if (origins_[variable].Column && !names_[variable].empty())
            nameLeft_[variable].emplace(TNamedEntry{names_[variable], origins_[variable]});
}

std::size_t TVariableCheck::NextWithName(std::size_t variable, std::size_t from,
                                         std::span<const unsigned char> present) const {
    for (; from < Count(); ++from)
        if (names_[from] == names_[variable] && (present.empty() || present[from] != 0)) return from;
    return Count();
}

TEntryOrigin TVariableCheck::Origin(std::size_t variable) const {
    if (!origins_.empty()) return origins_[variable];
    return {TMessagePlace().Line(variable + 1).Words() + " списка", false, false};
}

void TVariableCheck::AppendUnused(std::span<const unsigned char> found, bool inTable,
                                  std::vector<TDescrProblem>& problems) const {
    // The variables by name, each name's in order: a repeat's first is the
    // one before it in its run.
    std::vector<std::size_t> byName;
    for (std::size_t variable = 0; variable < Count(); ++variable)
        if (!names_[variable].empty()) byName.push_back(variable);
    std::stable_sort(byName.begin(), byName.end(),
                     [&](std::size_t a, std::size_t b) { return names_[a] < names_[b]; });
    std::vector<std::pair<std::size_t, std::size_t>> repeats;  // (repeat, first), in list order
    for (std::size_t k = 1, first = 0; k < byName.size(); ++k) {
        if (names_[byName[k]] != names_[byName[k - 1]]) {
            first = k;
            continue;
        }
        if (found[byName[k]] == 0) repeats.emplace_back(byName[k], byName[first]);
    }
    std::sort(repeats.begin(), repeats.end());
    std::vector<unsigned char> repeated(Count(), 0);
    for (const auto& [repeat, first] : repeats) {
        problems.push_back(RepeatedNameProblem({names_[repeat], Origin(repeat)}, {names_[first], Origin(first)}));
        repeated[repeat] = 1;
    }

    for (std::size_t variable = 0; variable < origins_.size(); ++variable) {
        const TEntryOrigin& origin = origins_[variable];
        if ((!origin.ReportUnused && !origin.Column) || names_[variable].empty() || repeated[variable] != 0) continue;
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
    // The first later variable of the held name that is applied here: one
    // without an entry in this row would not have been applied anyway.
    const std::size_t held = check_.Holding().Holders(cutter)[which];
    const std::size_t cut = check_.NextWithName(held, held, application_.Present);
    if (cut == check_.Count()) return true;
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

bool TEntryWatch::OnTurn(std::size_t entry, std::string_view text) {
    const std::size_t variable = VariableOf(entry);
    const std::string_view name = check_.Name(variable);
    const TTurnFindings found = ReadTurn(name, check_.Look(variable), text, problems_ == nullptr);
    if (!found.Any()) return true;
    if (problems_ == nullptr) return false;
    const TEntryOrigin origin = check_.Origin(variable);
    if (found.EatingAt != TTurnFindings::kNone)
        problems_->push_back(EatenTagProblem({name, origin}, text, found.EatingAt, found.TagAt, found.TagSize));
    if (found.InsideWords > 0)
        problems_->push_back(NameInsideWordProblem(
            {name, origin}, found.InsideWords, text.substr(found.WordStart, found.WordEnd - found.WordStart)));
    return true;
}

void TEntryWatch::OnApplied(std::size_t entry, bool found) {
    if (found) found_[VariableOf(entry)] = 1;
}

// A column with no entry here (its cell is empty) leaves its name wherever
// the text still holds it.
void TEntryWatch::OnAllApplied(std::string_view text) {
    if (problems_ == nullptr) return;
    AppendNamesLeft(text);
    CheckTagLetters(text, *problems_);
}

void TEntryWatch::AppendNamesLeft(std::string_view text) {
    if (application_.Present.empty()) return;
    for (std::size_t variable = 0; variable < check_.Count(); ++variable) {
        const std::string_view name = check_.Name(variable);
        if (Present(variable) || !check_.IsColumn(variable) || name.empty()) continue;
        const std::size_t at = text.find(name);
        if (at == std::string_view::npos) continue;
        found_[variable] = 1;
        problems_->push_back(check_.NameLeft(variable).At(text, at, CountCharacters(text.substr(0, at)) + 1));
    }
}

}  // namespace descr
