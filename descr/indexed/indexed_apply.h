// Applying the variables through an index of where each name can occur (see
// apply_variables.h for the two ways and how one is picked).
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <span>
#include <string>

#include "descr/apply_variables.h"
#include "descr/variable_entry.h"

namespace descr {

enum class TIndexedOutcome {
    Unfit,       // with Auto: the index would not pay; Text is the text given, untouched
    Done,        // Text is the result
    TooLong,     // an entry grew the text past the limit
    HandedOver,  // with Auto: the index stopped paying; Text is the text so far
    Stopped,     // the watch stopped it
};

struct TIndexedResult {
    TIndexedOutcome Outcome = TIndexedOutcome::Unfit;
    std::string Text;
    std::size_t NextEntry = 0;  // HandedOver: the first entry not yet applied
};

TIndexedResult ApplyIndexed(std::string text, std::span<const TVariable> entries, const TApplyTuning& tuning,
                            TApplyWatch* watch = nullptr);

}  // namespace descr
