// Forms: showing, closing, rescaling, drawing resources and message handling.
#include "forms/form.h"

#include <new>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/dpi.h"
#include "forms/main_menu.h"
#include "forms/win_text.h"

namespace forms {

namespace {

constexpr char kMsgOutOfMemory[] = "Недостаточно памяти, чтобы выполнить это действие.";
constexpr char kMsgActionFailed[] = "Не удалось выполнить действие: ";

int SysColorIndex(TSystemColor color) {
    switch (color) {
        case TSystemColor::WindowText:
            return COLOR_WINDOWTEXT;
        case TSystemColor::Window:
            return COLOR_WINDOW;
        case TSystemColor::BtnFace:
            return COLOR_BTNFACE;
        case TSystemColor::BtnHighlight:
            return COLOR_BTNHIGHLIGHT;
        case TSystemColor::MenuBar:
            return COLOR_MENUBAR;
        case TSystemColor::AppWorkspace:
            return COLOR_APPWORKSPACE;
    }
    return COLOR_WINDOW;
}

// What a control of each class shows where the description gives no colour.

}  // namespace

TForm::TForm(std::string name) : TComponent(std::move(name)) {}

TForm::~TForm() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        SetMenu(hwnd_, nullptr);
        controls_.clear();
        DestroyWindow(hwnd_);
    }
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

std::string TForm::Caption() const {
    return HwndGetText(hwnd_);
}

bool TForm::Visible() const {
    return IsWindowVisible(hwnd_) != FALSE;
}

void TForm::Show() {
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void TForm::ShowModal() {
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (owner) EnableWindow(owner, FALSE);
    modal_ = true;
    modalDone_ = false;
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    // Start on the first control in the tab order, as a dialog does.
    if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) ::SetFocus(first);
    Application().RunMessageLoop([this] { return modalDone_; });
    modal_ = false;
    // Re-enable the owner before hiding, so that it, not another program,
    // becomes the active window.
    if (owner && ownerWasEnabled) EnableWindow(owner, TRUE);
    if (owner) SetActiveWindow(owner);
    ShowWindow(hwnd_, SW_HIDE);
}

void TForm::Close() {
    SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm::ApplyDpi(UINT dpi, const RECT* suggested) {
    dpi_ = dpi;
    const RECT bounds = suggested ? *suggested : ScaledBounds(dpi);
    SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (auto& control : controls_) control->ApplyDpi(dpi);
    // Fonts made for other DPIs are no longer selected into any control.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<3>(it->first) != dpi) {
            DeleteObject(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HFONT TForm::FontFor(const TFontSpec& font, UINT dpi) {
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold, dpi);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    HFONT made = CreateFontW(-ScaleForDpi(font.Height, dpi), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
    fonts_[key] = made;
    return made;
}

COLORREF TForm::ColorOf(const TColorSpec& color) const {
    switch (color.Kind) {
        case TColorSpec::TKind::Rgb:
            return RGB((color.Rgb >> 16) & 0xFF, (color.Rgb >> 8) & 0xFF, color.Rgb & 0xFF);
        case TColorSpec::TKind::System:
            return GetSysColor(SysColorIndex(color.System));
        case TColorSpec::TKind::Inherit:
        case TColorSpec::TKind::None:
            break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

HBRUSH TForm::BrushFor(const TColorSpec& color) {
    if (color.Kind == TColorSpec::TKind::System) return GetSysColorBrush(SysColorIndex(color.System));
    const COLORREF rgb = ColorOf(color);
    if (const auto found = brushes_.find(rgb); found != brushes_.end()) return found->second;
    return brushes_[rgb] = CreateSolidBrush(rgb);
}

void TForm::RunHandler(const TNotifyEvent& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        Application().ShowMessage(kMsgOutOfMemory);
    } catch (const std::exception& error) {
        Application().ShowMessage(std::string(kMsgActionFailed) + error.what());
    } catch (...) {
        Application().ShowMessage(std::string(kMsgActionFailed) + "неизвестная ошибка.");
    }
}

TComponent* TForm::FindComponent(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

TForm* TForm::FromHandle(HWND hwnd) {
    wchar_t className[32] = {};
    if (!hwnd || !GetClassNameW(hwnd, className, 32) || wcscmp(className, kWindowClass) != 0) return nullptr;
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK TForm::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    return form->HandleMessage(hwnd, message, wParam, lParam);
}

void TForm::HandleCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == IDCANCEL) {  // Esc, from the dialog keys: closes a modal window
        if (modal_) Close();
        return;
    }
    if (id == IDOK) {  // Enter: presses the focused button, as dialogs do
        if (auto* button = dynamic_cast<TButton*>(TControl::FromHandle(GetFocus()))) button->Click();
        return;
    }
    if (lParam == 0 && HIWORD(wParam) == 0 && menu_) {
        if (const TMenuItem* item = menu_->FindById(id)) RunHandler(item->OnClick());
    }
}

LRESULT TForm::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0 && ReflectToChild(message, wParam, lParam, result)) return result;
            HandleCommand(wParam, lParam);
            return 0;
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_DRAWITEM:
            if (ReflectToChild(message, wParam, lParam, result)) return result;
            break;
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT:
            FillClient(hwnd, reinterpret_cast<HDC>(wParam), BrushFor(style_.Background));
            return message == WM_ERASEBKGND ? 1 : 0;
        case 0x02E0: {  // WM_DPICHANGED: the window moved to a monitor of another DPI
            ApplyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        }
        case WM_CLOSE:
            if (modal_) {
                modalDone_ = true;
                return 0;
            }
            if (Application().MainForm() == this) {
                DestroyWindow(hwnd_);
                return 0;
            }
            ShowWindow(hwnd_, SW_HIDE);
            return 0;
        case WM_DESTROY:
            if (Application().MainForm() == this) PostQuitMessage(0);
            break;
        case WM_NCDESTROY:
            hwnd_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace forms
