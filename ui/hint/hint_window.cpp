// The markup hint's window: when it comes and goes, and where it shows. What
// it shows is laid out and painted by hint_panel.cpp.
#include "ui/hint/hint_window.h"

#include <algorithm>

#include "forms/dpi.h"

namespace hint {

using forms::DpiOfWindow;
using forms::ScaleForDpi;
using forms::TControl;
using forms::TForm;
using forms::TWindowComponent;

namespace {

constexpr wchar_t kClassName[] = L"LorvaneMarkupHint";
// How far below the pointer's hot spot the hint begins, at 96 DPI: clear of
// the I-beam over a text box.
constexpr int kBelowPointer = 20;

// Where a hint of `size` goes: below the pointer, or above it where there is
// no room below, and inside the work area.
POINT PlaceByPointer(POINT pointer, SIZE size, const RECT& workArea, int belowPointer) {
    const LONG x = std::max(workArea.left, std::min(pointer.x, workArea.right - size.cx));
    LONG y = pointer.y + belowPointer;
    if (y + size.cy > workArea.bottom) y = pointer.y - size.cy;
    if (y < workArea.top) y = std::max(workArea.top, workArea.bottom - size.cy);
    return {x, y};
}

bool RegisterClassOnce() {
    static const bool registered = [] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof cls;
        cls.style = CS_DROPSHADOW | CS_SAVEBITS;
        cls.lpfnWndProc = DefWindowProcW;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        cls.lpszClassName = kClassName;
        return RegisterClassExW(&cls) != 0;
    }();
    return registered;
}

}  // namespace

THintWindow::THintWindow(TControl& target, TForm& form) : TWindowComponent("Hint"), target_(target), form_(form) {
    target_.SetOnPointerLeave([this] { Hide(); });
}

THintWindow::~THintWindow() {
    if (HWND hwnd = Handle()) {
        Hide();
        Detach();
        DestroyWindow(hwnd);
    }
    target_.SetOnPointerRest(nullptr);
    target_.SetOnPointerLeave(nullptr);
}

void THintWindow::SetContent(std::string line, std::string notes) {
    Hide();
    line_ = std::move(line);
    notes_ = std::move(notes);
    hasContent_ = true;
    FollowRests();
}

void THintWindow::ClearContent() {
    Hide();
    line_.clear();
    notes_.clear();
    hasContent_ = false;
    FollowRests();
}

bool THintWindow::Shown() const {
    return Handle() && IsWindowVisible(Handle());
}

void THintWindow::Hide() {
    if (form_.ShownPopup() == this) form_.SetShownPopup(nullptr);
    if (Shown()) ShowWindow(Handle(), SW_HIDE);
    FollowRests();
}

void THintWindow::FollowRests() {
    if (hasContent_ && !Shown())
        target_.SetOnPointerRest([this](POINT at) { PointerRested(at); });
    else
        target_.SetOnPointerRest(nullptr);
}

void THintWindow::Dismiss() {
    target_.EndPointerRest();
    Hide();
}

void THintWindow::PointerRested(POINT at) {
    if (!hasContent_ || Shown()) return;
    ClientToScreen(target_.Handle(), &at);
    try {
        Show(at);
    } catch (...) {  // short of memory for the layout: no hint this time
        Hide();
    }
}

bool THintWindow::EnsureWindow() {
    if (Handle()) return true;
    if (!RegisterClassOnce()) return false;
    HWND owner = GetAncestor(target_.Handle(), GA_ROOT);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassName, L"", WS_POPUP, 0, 0, 0,
                                0, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hwnd) Attach(hwnd);
    return hwnd != nullptr;
}

void THintWindow::Show(POINT pointer) {
    if (!EnsureWindow()) return;  // a hint the system cannot make is left out
    const UINT dpi = DpiOfWindow(target_.Handle());
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(target_.Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    HDC dc = GetDC(Handle());
    LayOutHintPanel(dc, form_, dpi, monitor.rcWork, line_, notes_, panel_);
    ReleaseDC(Handle(), dc);

    const SIZE size = panel_.Size;
    const POINT place = PlaceByPointer(pointer, size, monitor.rcWork, ScaleForDpi(kBelowPointer, dpi));
    SetWindowRgn(Handle(), HintPanelOutline(panel_), FALSE);
    SetWindowPos(Handle(), HWND_TOPMOST, place.x, place.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW);  // painted before the hover is answered
    form_.SetShownPopup(this);
    FollowRests();
}

LRESULT THintWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:  // the pointer goes through to what lies beneath
            return HTTRANSPARENT;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:  // the paint covers everything
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(Handle(), &paint);
            PaintHintPanel(dc, form_, panel_);
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_DPICHANGED:  // laid out for the control's DPI at each showing
            return 0;
        default:
            return TWindowComponent::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace hint
