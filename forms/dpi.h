// Scaling for the display's DPI. Every place, size and font height in a form
// description is written for 96 DPI and goes through ScaleForDpi.
#pragma once

#include <windows.h>

#include "formdesc/component_settings.h"

namespace forms {

inline constexpr UINT kDesignDpi = 96;

int ScaleForDpi(int value, UINT dpi);
// A described place and size, scaled for `dpi`, as a rectangle.
RECT ScaleForDpi(const formdesc::TBounds& bounds, UINT dpi);

// The DPI of the monitor a window is on (Windows 10 and later), or the system
// DPI where Windows cannot tell per monitor.
UINT DpiOfWindow(HWND hwnd);

}  // namespace forms
