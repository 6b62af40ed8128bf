// Start-up timing: how long each program takes from being started to a
// shown, painted main window that waits for input.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Runs every command once per round, in an order that rotates from round to
// round, after one untimed warm-up round; prints each command's median and
// the first command's median over each other's. Returns false on a failure.
bool RunStartupTiming(const std::vector<std::wstring>& commands, int rounds);

}  // namespace bench
