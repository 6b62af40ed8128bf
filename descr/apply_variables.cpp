// Applying the variables: picking the way, and the plain pass.
#include "descr/apply_variables.h"

#include <utility>
#include <vector>

#include "descr/check/apply_watch.h"
#include "descr/indexed/indexed_apply.h"
#include "descr/replace_pass.h"
#include "descr/variable_entry.h"

namespace descr {

namespace {

// Whether the watch lets `entry` be applied: it is told of each name it
// watches for that is in the text.
bool WatchBefore(std::string_view text, std::size_t entry, TApplyWatch& watch, TSearchKind search) {
    const auto names = watch.NamesHolding(entry);
    for (std::size_t which = 0; which < names.size(); ++which) {
        TNameFinder finder(names[which], search);
        if (finder.Next(text, 0) != std::string_view::npos && !watch.OnNameHeld(entry, which)) return false;
    }
    return true;
}

// Each entry in turn over the whole text, from entry `from` on.
TDescrResult ApplyPlain(std::string text, std::span<const TVariable> entries, std::size_t from,
                        const TApplyTuning& tuning, TApplyWatch* watch, TApplyTrace& done) {
    std::string spare;
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (watch != nullptr && (!WatchBefore(text, i, *watch, tuning.Search) ||
                                 (watch->WatchesTurn(i) && !watch->OnTurn(i, text)))) {
            done.Stopped = true;
            return {std::string{}, kMsgApplyStopped};
        }
        const auto outcome =
            ReplaceAllOccurrences(text, entries[i].Name, entries[i].Value, tuning.MaxSize, spare, tuning.Search);
        switch (outcome) {
            case TReplaceOutcome::None:
                break;
            case TReplaceOutcome::Replaced:
                std::swap(text, spare);
                break;
            case TReplaceOutcome::TooLong:
                return {std::string{}, kMsgDescrTooLong};
        }
        if (watch != nullptr) watch->OnApplied(i, outcome == TReplaceOutcome::Replaced);
    }
    return {std::move(text), {}};
}

bool WorthIndexing(std::size_t textSize, std::span<const TVariable> entries, const TApplyTuning& tuning) {
    switch (tuning.Route) {
        case TApplyRoute::Plain:
            return false;
        case TApplyRoute::Indexed:
            return true;
        case TApplyRoute::Auto:
            break;
    }
    return entries.size() > 1 && textSize > 0 && textSize * entries.size() >= tuning.PlainBelow;
}

}  // namespace

TDescrResult ApplyVariables(std::string text, const TVariableList& variables) {
    return ApplyVariablesWith(std::move(text), variables, TApplyTuning{});
}

TDescrResult ApplyVariables(std::string text, std::span<const TVariable> entries) {
    return ApplyVariablesWith(std::move(text), entries, TApplyTuning{});
}

TDescrResult ApplyVariablesWith(std::string text, const TVariableList& variables, const TApplyTuning& tuning,
                                TApplyTrace* trace, TApplyWatch* watch) {
    const std::vector<TVariable> entries = variables.Split();
    return ApplyVariablesWith(std::move(text), std::span<const TVariable>(entries), tuning, trace, watch);
}

TDescrResult ApplyVariablesWith(std::string text, std::span<const TVariable> entries, const TApplyTuning& tuning,
                                TApplyTrace* trace, TApplyWatch* watch) {
    TApplyTrace local;
    TApplyTrace& done = trace != nullptr ? *trace : local;
    done = {};
    if (!WorthIndexing(text.size(), entries, tuning))
        return ApplyPlain(std::move(text), entries, 0, tuning, watch, done);

    auto indexed = ApplyIndexed(std::move(text), entries, tuning, watch);
    switch (indexed.Outcome) {
        case TIndexedOutcome::Unfit:
            return ApplyPlain(std::move(indexed.Text), entries, 0, tuning, watch, done);
        case TIndexedOutcome::TooLong:
            done.Indexed = true;
            return {std::string{}, kMsgDescrTooLong};
        case TIndexedOutcome::Stopped:
            done.Indexed = true;
            done.Stopped = true;
            return {std::string{}, kMsgApplyStopped};
        case TIndexedOutcome::HandedOver:
            done.Indexed = true;
            done.PlainFrom = indexed.NextEntry;
            return ApplyPlain(std::move(indexed.Text), entries, indexed.NextEntry, tuning, watch, done);
        case TIndexedOutcome::Done:
            break;
    }
    done.Indexed = true;
    return {std::move(indexed.Text), {}};
}

}  // namespace descr
