// Click timing: a "Создать описание" click in lorvane.exe, repaint included,
// against putting the same result into the same box with one WM_SETTEXT.
#pragma once

#include <string>

namespace bench {

// Starts the program, fills its controls from outside with the click case,
// then times the click and the WM_SETTEXT in turn over the rounds and prints
// their medians and ratio. Returns false on a failure.
bool RunClickTiming(const std::wstring& lorvaneCommand, int rounds);

}  // namespace bench
