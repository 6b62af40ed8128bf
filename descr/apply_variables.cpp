// Applying the variables: picking the way, and the plain pass.
#include "descr/apply_variables.h"

#include <utility>
#include <vector>

#include "descr/indexed/indexed_apply.h"
#include "descr/replace_pass.h"
#include "descr/variable_entry.h"

namespace descr {

namespace {

// Each entry in turn over the whole text, from entry `from` on.
TDescrResult ApplyPlain(std::string text, std::span<const TVariable> entries, std::size_t from,
                        const TApplyTuning& tuning) {
    std::string spare;
    for (std::size_t i = from; i < entries.size(); ++i) {
        switch (ReplaceAllOccurrences(text, entries[i].Name, entries[i].Value, tuning.MaxSize, spare, tuning.Search)) {
            case TReplaceOutcome::None:
                break;
            case TReplaceOutcome::Replaced:
                std::swap(text, spare);
                break;
            case TReplaceOutcome::TooLong:
                return {std::string{}, kMsgDescrTooLong};
        }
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
    return ApplyVariablesTuned(std::move(text), variables, TApplyTuning{});
}

TDescrResult ApplyVariables(std::string text, std::span<const TVariable> entries) {
    return ApplyVariablesTuned(std::move(text), entries, TApplyTuning{});
}

TDescrResult ApplyVariablesTuned(std::string text, const TVariableList& variables, const TApplyTuning& tuning,
                                 TApplyTrace* trace) {
    const std::vector<TVariable> entries = variables.Split();
    return ApplyVariablesTuned(std::move(text), std::span<const TVariable>(entries), tuning, trace);
}

TDescrResult ApplyVariablesTuned(std::string text, std::span<const TVariable> entries, const TApplyTuning& tuning,
                                 TApplyTrace* trace) {
    TApplyTrace local;
    TApplyTrace& done = trace != nullptr ? *trace : local;
    done = {};
    if (!WorthIndexing(text.size(), entries, tuning)) return ApplyPlain(std::move(text), entries, 0, tuning);

    auto indexed = ApplyIndexed(std::move(text), entries, tuning);
    switch (indexed.Outcome) {
        case TIndexedOutcome::Unfit:
            return ApplyPlain(std::move(indexed.Text), entries, 0, tuning);
        case TIndexedOutcome::TooLong:
            done.Indexed = true;
            return {std::string{}, kMsgDescrTooLong};
        case TIndexedOutcome::HandedOver:
            done.Indexed = true;
            done.PlainFrom = indexed.NextEntry;
            return ApplyPlain(std::move(indexed.Text), entries, indexed.NextEntry, tuning);
        case TIndexedOutcome::Done:
            break;
    }
    done.Indexed = true;
    return {std::move(indexed.Text), {}};
}

}  // namespace descr
