// The learn tooltip of an ability with levels: one text that lists what every
// level gives, made from the same description as the levels' own tooltips.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "descr/descr_result.h"
#include "descr/description_generator.h"
#include "descr/variable_entry.h"

namespace descr {

// Made line by line. A line holding one of `levelNames` (the level's name and
// those of the series) is written once for each level, copy k generated with
// `levels[k]`, the entries of level k, and the copies joined with "|n". Every
// other line is written once, with the entries of level 1. The lines are then
// joined and swapped as `options` say. Fails with kMsgDescrTooLong when an
// entry would grow a line past kMaxDescrSize, or the whole past it.
TDescrResult GenerateLearnTooltip(std::span<const std::string_view> lines,
                                  std::span<const std::vector<TVariable>> levels,
                                  std::span<const std::string_view> levelNames, TDescrOptions options,
                                  bool measureSaving = false);

}  // namespace descr
