// Checks that two programs show the same main window: the same caption,
// frame and size, and the same controls (class, caption, styles, place and
// size) in the same order. Keeps the reference program true to lorvane.exe.
#pragma once

#include <string>

namespace bench {

// Prints every difference; returns true when there is none.
bool RunLayoutCheck(const std::wstring& commandA, const std::wstring& commandB);

}  // namespace bench
