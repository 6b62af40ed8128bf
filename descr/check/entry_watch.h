// The check's side of applying one list of variables: what it knows of the
// variables, set up once for a list or a table, and the watch over one
// application, which records the problems it sees as it goes.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "descr/check/apply_watch.h"
#include "descr/check/holding_names.h"
#include "descr/check/problem_texts.h"
#include "descr/description_check.h"
#include "descr/variable_entry.h"

namespace descr {

// The variables in the order they are applied: their names, their origins,
// and which later names hold each one's name.
class TVariableCheck {
public:
    // The views must outlive this. Without origins, the variables are the
    // window's list, each named by its row.
    TVariableCheck(std::vector<std::string_view> names, std::vector<TEntryOrigin> origins);

    std::size_t Count() const { return names_.size(); }
    std::string_view Name(std::size_t variable) const { return names_[variable]; }
    // Made only for a problem, so that the list's places cost nothing.
    TEntryOrigin Origin(std::size_t variable) const;
    bool IsColumn(std::size_t variable) const { return variable < origins_.size() && origins_[variable].Column; }
    const THoldingNames& Holding() const { return holding_; }
    // What the variable's name needs looked at in its turn (turn_check.h).
    unsigned char Look(std::size_t variable) const { return looks_[variable]; }
    // The words of the problem of a column's name left in a result, for a
    // column variable with a name.
    const TNameLeftWording& NameLeft(std::size_t variable) const { return *nameLeft_[variable]; }
    // The first variable from `from` on with the name of `variable` that has
    // an entry by `present` (by variable; empty when all have), or Count().
    std::size_t NextWithName(std::size_t variable, std::size_t from, std::span<const unsigned char> present) const;

    // A problem for each variable that has an earlier one's name and found
    // nothing (`found`, by variable) itself, so never applied; then one for
    // each variable to be reported unused, or each column, whose name no
    // variable of that name found: entries of one name are one matter.
    void AppendUnused(std::span<const unsigned char> found, bool inTable, std::vector<TDescrProblem>& problems) const;

private:
    std::vector<std::string_view> names_;
    std::vector<TEntryOrigin> origins_;
    THoldingNames holding_;
    std::vector<unsigned char> looks_;
    std::vector<std::optional<TNameLeftWording>> nameLeft_;  // by variable, for the columns; empty without origins
};

// Watches one application of a list's entries to one text (or to a group of
// table rows joined).
class TEntryWatch final : public TApplyWatch {
public:
    struct TApplication {
        std::span<const TVariable> Entries;
        // Each entry's variable; empty when entry i is variable i.
        std::span<const std::size_t> VariableOf;
        // By variable, whether it has an entry here; empty when all have.
        std::span<const unsigned char> Present;
    };

    // Sets found[variable] for each variable whose name was in the text. With
    // `problems`, appends the cuts, the tags taken apart and the names inside
    // words, and after the last entry the names of columns without an entry
    // left in the text and the letters after "|" that make no tag; without,
    // stops at the first of the first three it sees.
    TEntryWatch(const TVariableCheck& check, TApplication application, std::span<unsigned char> found,
                std::vector<TDescrProblem>* problems);

    std::span<const std::string_view> NamesHolding(std::size_t entry) const override;
    bool OnNameHeld(std::size_t entry, std::size_t which) override;
    bool WatchesTurn(std::size_t entry) const override { return check_.Look(VariableOf(entry)) != 0; }
    bool OnTurn(std::size_t entry, std::string_view text) override;
    void OnApplied(std::size_t entry, bool found) override;
    void OnAllApplied(std::string_view text) override;

private:
    void AppendNamesLeft(std::string_view text);
    std::size_t VariableOf(std::size_t entry) const {
        return application_.VariableOf.empty() ? entry : application_.VariableOf[entry];
    }
    bool Present(std::size_t variable) const {
        return application_.Present.empty() || application_.Present[variable] != 0;
    }

    const TVariableCheck& check_;
    TApplication application_;
    std::span<unsigned char> found_;
    std::vector<TDescrProblem>* problems_;
};

}  // namespace descr
