// Window-backed controls: creation, placement for the DPI, and the one route
// by which notifications reach the control object they concern.
#include "forms/control.h"

#include <commctrl.h>

#include "forms/dpi.h"
#include "forms/form.h"
#include "forms/win_text.h"

namespace forms {

namespace {
constexpr UINT_PTR kSubclassId = 0x4C56;
// The window property that leads from a control's handle to its object.
constexpr wchar_t kControlProperty[] = L"Lorvane.Control";
}  // namespace

TControl::TControl(TForm& form, const TComponentSpec& spec, const TControlStyle& style)
    : TComponent(spec.Name), form_(form), spec_(spec), style_(style) {
    spec_.Children.clear();
}

TControl::~TControl() {
    children_.clear();
    if (hwnd_) {
        RemoveWindowSubclass(hwnd_, SubclassProc, kSubclassId);
        RemovePropW(hwnd_, kControlProperty);
    }
}

void TControl::CreateHandle(HWND parent, const wchar_t* windowClass, DWORD style, DWORD exStyle, int id) {
    dpi_ = DpiOfWindow(parent);
    if (!spec_.Enabled) style |= WS_DISABLED;
    if (spec_.TabOrder >= 0) style |= WS_TABSTOP;
    hwnd_ = CreateWindowExW(exStyle, windowClass, WideFromUtf8(spec_.Caption).c_str(), style | WS_CHILD | WS_VISIBLE, 0,
                            0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) throw std::runtime_error("cannot create control " + Name());
    SetPropW(hwnd_, kControlProperty, this);
    SetWindowSubclass(hwnd_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    ApplyDpi(dpi_);
}

TControl* TControl::FromHandle(HWND hwnd) {
    return hwnd ? static_cast<TControl*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

bool TControl::Enabled() const {
    return IsWindowEnabled(hwnd_) != FALSE;
}

void TControl::SetEnabled(bool enabled) {
    if (Enabled() == enabled) return;
    // A control losing its enabled state while focused would leave the
    // keyboard nowhere; hand the focus on first.
    if (!enabled && GetFocus() == hwnd_) {
        HWND next = GetNextDlgTabItem(GetAncestor(hwnd_, GA_ROOT), hwnd_, FALSE);
        if (next && next != hwnd_) ::SetFocus(next);
    }
    EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

void TControl::SetFocus() {
    ::SetFocus(hwnd_);
}

void TControl::ApplyDpi(UINT dpi) {
    dpi_ = dpi;
    const TBounds& b = spec_.Bounds;
    SetWindowPos(hwnd_, nullptr, ScaleForDpi(b.Left, dpi), ScaleForDpi(b.Top, dpi), ScaleForDpi(b.Width, dpi),
                 ScaleForDpi(b.Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.FontFor(style_.Font, dpi)), TRUE);
    for (auto& child : children_) child->ApplyDpi(dpi);
}

bool TControl::HandleReflected(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

bool TControl::HandleOwn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Containers pass their children's notifications on by the same route.
    if (!children_.empty()) return ReflectToChild(message, wParam, lParam, result);
    return false;
}

void TControl::Fire(const TNotifyEvent& event) {
    if (event) form_.RunHandler(event);
}

LRESULT TControl::PaintColors(HDC dc, bool transparentText) {
    SetTextColor(dc, form_.ColorOf(style_.Font.Color));
    SetBkColor(dc, form_.ColorOf(style_.Background));
    if (transparentText) SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(form_.BrushFor(style_.Background));
}

LRESULT CALLBACK TControl::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR data) {
    auto* control = reinterpret_cast<TControl*>(data);
    LRESULT result = 0;
    if (control && control->HandleOwn(message, wParam, lParam, result)) return result;
    return DefSubclassProc(hwnd, message, wParam, lParam);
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
        case WM_NOTIFY:
            child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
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
