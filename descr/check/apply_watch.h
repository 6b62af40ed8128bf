// What the check learns while the variables are applied, from the one
// generation that gives the result: whether each entry's name was in the
// working text when its turn came, and whether a later entry's name that
// holds its own name was there just before it, about to be cut.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "descr/descr_result.h"
#include "descr/generate_description.h"
#include "descr/variable_entry.h"

namespace descr {

class TApplyWatch {
public:
    // The names of later entries that hold `entry`'s name as a proper part:
    // the way of applying looks for each in the working text just before
    // `entry` is applied, and only for these, so that a list where no name
    // holds another costs no search.
    virtual std::span<const std::string_view> NamesHolding(std::size_t entry) const = 0;
    // NamesHolding(entry)[which] is in the working text just before `entry`
    // is applied. False stops the application there.
    virtual bool OnNameHeld(std::size_t entry, std::size_t which) = 0;
    // Whether `entry`'s turn is to be shown to OnTurn: only for names that
    // can harm their surroundings, so that other names cost no look.
    virtual bool WatchesTurn(std::size_t /*entry*/) const { return false; }
    // The whole working text just before `entry` is applied, when its name
    // may be in it. False stops the application there.
    virtual bool OnTurn(std::size_t /*entry*/, std::string_view /*text*/) { return true; }
    // `entry` has been applied; `found`: its name was in the working text.
    virtual void OnApplied(std::size_t entry, bool found) = 0;
    // Every entry has been applied: the working text, before the look-alikes
    // are swapped.
    virtual void OnAllApplied(std::string_view /*text*/) {}

protected:
    ~TApplyWatch() = default;
};

// The error of an application that a watch stopped. It never reaches a user:
// only a group of table rows is stopped, and its rows are then generated one
// by one.
inline constexpr std::string_view kMsgApplyStopped = "stopped by the check";

// GenerateDescription (description_generator.h), watched.
TDescrResult GenerateWatchedDescription(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                                        TDescrOptions options, bool measureSaving, TApplyWatch& watch);

}  // namespace descr
