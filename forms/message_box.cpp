// A dialog built in memory and laid out in WM_INITDIALOG. Like the system's
// message box, its text is control 0xFFFF and its button IDOK.
#include "forms/message_box.h"

#include <algorithm>
#include <string>

#include "forms/dpi.h"
#include "forms/win_text.h"

namespace forms {

namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kMargin = 14;
constexpr int kGap = 14;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kMaxTextWidth = 420;

struct TBoxArgs {
    std::wstring Caption;
    std::wstring Text;
    HFONT Font = nullptr;
};

// The system's message font for the dialog's DPI.
HFONT CreateMessageFont(UINT dpi) {
    using TForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto forDpi = reinterpret_cast<TForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (forDpi) {
        forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    } else {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

SIZE MeasureText(HWND hwnd, HFONT font, const std::wstring& text, int maxWidth) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, maxWidth, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    // A character's width of slack keeps the last one clear of the edge.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return {rect.right - rect.left + metrics.tmAveCharWidth, rect.bottom - rect.top};
}

void LayOut(HWND hwnd, TBoxArgs& args) {
    const UINT dpi = DpiOfWindow(hwnd);
    const auto scaled = [dpi](int value) { return ScaleForDpi(value, dpi); };
    args.Font = CreateMessageFont(dpi);
    SetWindowTextW(hwnd, args.Caption.c_str());

    HMONITOR monitor =
        MonitorFromWindow(GetWindow(hwnd, GW_OWNER) ? GetWindow(hwnd, GW_OWNER) : hwnd, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    const int maxWidth = std::min(scaled(kMaxTextWidth), static_cast<int>((work.right - work.left) * 3 / 4));
    const SIZE text = MeasureText(hwnd, args.Font, args.Text, maxWidth);

    const int clientWidth = std::max<int>(text.cx, scaled(kButtonWidth)) + 2 * scaled(kMargin);
    const int clientHeight = scaled(kMargin) + text.cy + scaled(kGap) + scaled(kButtonHeight) + scaled(kMargin);
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(hwnd, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER);

    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND label = CreateWindowExW(0, L"STATIC", args.Text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 scaled(kMargin), scaled(kMargin), text.cx, text.cy, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), instance, nullptr);
    HWND button = CreateWindowExW(
        0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        (clientWidth - scaled(kButtonWidth)) / 2, clientHeight - scaled(kMargin + kButtonHeight), scaled(kButtonWidth),
        scaled(kButtonHeight), hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(args.Font), FALSE);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(args.Font), FALSE);
    SetFocus(button);
}

INT_PTR CALLBACK BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            LayOut(hwnd, *reinterpret_cast<TBoxArgs*>(lParam));
            return FALSE;  // the focus is set already
        case WM_COMMAND:
            // OK, Enter, Esc and the close box all answer the one question.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, IDOK);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

void ShowMessageBox(HWND owner, std::string_view caption, std::string_view text) {
    // An empty template: no controls, no menu, the default dialog class, and a
    // title filled in later.
    struct alignas(4) TTemplate {
        DLGTEMPLATE Dialog;
        WORD Menu, Class, Title;
    } dialog{};
    dialog.Dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    TBoxArgs args{WideFromUtf8(caption), WideFromUtf8(text)};
    MessageBeep(MB_OK);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.Dialog, owner, BoxProc, reinterpret_cast<LPARAM>(&args));
    if (args.Font) DeleteObject(args.Font);
}

}  // namespace forms
