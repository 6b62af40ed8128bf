// Hint timing: from the hover message over lorvane.exe's result box to the
// hint painted, for the click case's result and for one of 16 MiB.
#pragma once

#include <string>

namespace bench {

// Starts the program twice, one with each result, side by side, and times
// the hover in each in turn over the rounds; prints their medians. Returns
// false on a failure.
bool RunHintTiming(const std::wstring& lorvaneCommand, int rounds);

}  // namespace bench
