// The controls of lorvane.exe's main window that the timings work, found from
// outside by class and caption, the way a user finds them, so that the driver
// does not depend on how the program builds them; and the click case typed
// into them.
#pragma once

#include <windows.h>

#include <string>

#include "bench/window/click_case.h"

namespace bench {

struct TTargets {
    HWND Main = nullptr;
    HWND NameEdit = nullptr;
    HWND ValueEdit = nullptr;
    HWND AddButton = nullptr;
    HWND VariableList = nullptr;
    HWND Description = nullptr;
    HWND ReplaceToN = nullptr;
    HWND ExtendDescr = nullptr;
    HWND Generate = nullptr;
    HWND Result = nullptr;
};

// Throws std::runtime_error naming a control that is missing.
TTargets FindTargets(HWND main);

// Types the description and the variables in and ticks both options, as a
// user would, through the controls' own messages.
void Fill(const TTargets& targets, const TClickCase& input);

void SetRemoteText(HWND hwnd, const std::wstring& text);

}  // namespace bench
