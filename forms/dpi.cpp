// DPI lookup, with the newer functions found at run time so that the program
// still starts on Windows 7.
#include "forms/dpi.h"

namespace forms {

int ScaleForDpi(int value, UINT dpi) {
    return MulDiv(value, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

RECT ScaleForDpi(const formdesc::TBounds& bounds, UINT dpi) {
    const int left = ScaleForDpi(bounds.Left, dpi);
    const int top = ScaleForDpi(bounds.Top, dpi);
    return {left, top, left + ScaleForDpi(bounds.Width, dpi), top + ScaleForDpi(bounds.Height, dpi)};
}

UINT DpiOfWindow(HWND hwnd) {
    using TGetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<TGetDpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && hwnd) {
        if (const UINT dpi = getDpiForWindow(hwnd)) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace forms
