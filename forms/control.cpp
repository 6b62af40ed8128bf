// Window-backed controls: creation, placement for the DPI, text, and the one
// route by which notifications reach the control object they concern.
#include "forms/control.h"

#include <windowsx.h>

#include "forms/dpi.h"
#include "forms/paint_cache.h"
#include "forms/win_text.h"
#include "forms/window_error.h"

namespace forms {

namespace {

constexpr POINT kNowhere = {-1, -1};

bool SamePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

TControl::TControl(const TControlArgs& args)
    : TWindowComponent(args.Settings.Name), host_(args.Host), settings_(args.Settings), style_(args.Style) {}

void TControl::CreateHandle(const TControlArgs& args, const TSystemWindow& window) {
    // Made where it stays, and given its font before anything is drawn: the
    // window is still hidden, and the first paint shows it finished.
    dpi_ = args.Dpi;
    transparentText_ = window.TransparentText;
    DWORD style = window.Style | WS_CHILD | WS_VISIBLE;
    if (!settings_.Enabled) style |= WS_DISABLED;
    if (settings_.TabOrder >= 0) style |= WS_TABSTOP;
    const RECT place = ScaleForDpi(settings_.Bounds, dpi_);
    HWND hwnd =
        CreateWindowExW(window.ExStyle, window.ClassName, WideFromUtf8(settings_.Caption).c_str(), style, place.left,
                        place.top, place.right - place.left, place.bottom - place.top, args.Parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.Id)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) throw TWindowError("cannot create control " + Name());
    Attach(hwnd);
    SetFontFor(dpi_, false);
}

TControl* TControl::FromHandle(HWND hwnd) {
    return dynamic_cast<TControl*>(TWindowComponent::FromHandle(hwnd));
}

std::string TControl::Text() const {
    return HwndGetText(Handle());
}

void TControl::SetText(std::string_view text) {
    HwndSetText(Handle(), text);
}

std::wstring TControl::WideText() const {
    return HwndGetWideText(Handle());
}

std::string TControl::ItemText(UINT lengthMessage, UINT textMessage, WPARAM item) const {
    const LRESULT length = SendMessageW(Handle(), lengthMessage, item, 0);
    return Utf8FromWide(ReadWideText(length, [&](wchar_t* buffer, LRESULT) {
        return SendMessageW(Handle(), textMessage, item, reinterpret_cast<LPARAM>(buffer));
    }));
}

LRESULT TControl::SendText(UINT message, WPARAM wParam, std::string_view text) const {
    return SendMessageW(Handle(), message, wParam, reinterpret_cast<LPARAM>(WideFromUtf8(text).c_str()));
}

bool TControl::Enabled() const {
    return IsWindowEnabled(Handle()) != FALSE;
}

void TControl::SetEnabled(bool enabled) {
    if (Enabled() == enabled) return;
    // A control losing its enabled state while focused would leave the
    // keyboard nowhere; hand the focus on first.
    if (!enabled && GetFocus() == Handle()) {
        HWND next = GetNextDlgTabItem(GetAncestor(Handle(), GA_ROOT), Handle(), FALSE);
        if (next && next != Handle()) ::SetFocus(next);
    }
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

void TControl::SetFocus() {
    ::SetFocus(Handle());
}

void TControl::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    const RECT place = ScaleForDpi(settings_.Bounds, dpi);
    SetWindowPos(Handle(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFontFor(dpi, true);
    for (auto& child : children_) child->ApplyDpi(dpi);
}

void TControl::SetFontFor(UINT dpi, bool redraw) {
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(host_.FontFor(style_.Font, dpi)),
                 redraw ? TRUE : FALSE);
}

bool TControl::HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            result = PaintColors(reinterpret_cast<HDC>(wParam));
            return true;
        case WM_COMMAND:
            return HandleNotification(HIWORD(wParam));
        case WM_DRAWITEM:
            if (!DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return false;
            result = TRUE;
            return true;
        default:
            return false;
    }
}

bool TControl::HandleNotification(WORD) {
    return false;
}

bool TControl::DrawItem(const DRAWITEMSTRUCT&) {
    return false;
}

void TControl::SetOnPointerRest(TPointerRestEvent handler) {
    onPointerRest_ = std::move(handler);
    followsPointer_ = onPointerRest_ || onPointerLeave_;
}

void TControl::SetOnPointerLeave(TNotifyEvent handler) {
    onPointerLeave_ = std::move(handler);
    followsPointer_ = onPointerRest_ || onPointerLeave_;
}

void TControl::EndPointerRest() {
    endedRestAt_ = pointerAt_;
    if (!followsPointer_ || SamePoint(pointerAt_, kNowhere)) return;
    TrackPointer(TME_CANCEL | TME_HOVER);  // a rest already under way is dropped too
}

void TControl::TrackPointer(DWORD flags) const {
    TRACKMOUSEEVENT track{sizeof track, flags, Handle(), HOVER_DEFAULT};
    TrackMouseEvent(&track);
}

void TControl::FollowPointer(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
        case WM_MOUSEMOVE:
            // A rest is timed only while someone listens for it. Windows
            // repeats a move where the pointer already is, after a click or
            // a key among others: after a rest was ended, only a real move
            // starts a new one.
            pointerAt_ = at;
            if (SamePoint(at, endedRestAt_)) {
                TrackPointer(TME_LEAVE);
                break;
            }
            endedRestAt_ = kNowhere;
            TrackPointer(onPointerRest_ ? TME_HOVER | TME_LEAVE : TME_LEAVE);
            break;
        case WM_MOUSEHOVER:
            if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0) break;  // held down: no rest
            if (onPointerRest_) {
                const TPointerRestEvent handler = onPointerRest_;  // which may set another
                host_.RunHandler([&] { handler(at); });
                // Whatever the rest brought (a window under the pointer, say),
                // a leave still follows it.
                TrackPointer(TME_LEAVE);
            }
            break;
        case WM_MOUSELEAVE:
            pointerAt_ = kNowhere;
            endedRestAt_ = kNowhere;
            if (onPointerLeave_) host_.RunHandler(onPointerLeave_);
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
            endedRestAt_ = at;  // a press ends the rest
            break;
        default:
            break;
    }
}

LRESULT TControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (followsPointer_) FollowPointer(message, wParam, lParam);
    if (message == WM_SETFOCUS) host_.FocusCameTo(Handle());
    LRESULT result = 0;
    if (!children_.empty() && ReflectToChild(message, wParam, lParam, result)) return result;
    return TWindowComponent::HandleMessage(message, wParam, lParam);
}

LRESULT TControl::PaintColors(HDC dc) const {
    SetTextColor(dc, ColorOf(style_.Font.Color));
    SetBkColor(dc, ColorOf(style_.Background));
    if (transparentText_) SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(host_.BrushFor(style_.Background));
}

void FillClient(HWND hwnd, HDC dc, HBRUSH brush) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
}

bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND child = nullptr;
    switch (message) {
        case WM_COMMAND:
            child = reinterpret_cast<HWND>(lParam);
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
            child = reinterpret_cast<HWND>(lParam);
            break;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlType != ODT_MENU) child = item->hwndItem;
            break;
        }
        default:
            return false;
    }
    TControl* control = TControl::FromHandle(child);
    return control && control->HandleReflected(message, wParam, lParam, result);
}

}  // namespace forms
