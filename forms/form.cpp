// Forms: showing, closing, rescaling, running handlers and message handling.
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

bool IsKey(UINT message) {
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

// A key going down, or a click or a wheel turn anywhere in the window.
bool EndsPopup(UINT message) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN:
        case WM_NCXBUTTONDOWN:
        case WM_MOUSEWHEEL:
        case WM_MOUSEHWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace

TForm::TForm(std::string name) : TWindowComponent(std::move(name)) {}

TForm::~TForm() {
    if (HWND hwnd = Handle()) {
        Detach();  // no message reaches the object it is tearing down
        SetMenu(hwnd, nullptr);
        controls_.clear();
        DestroyWindow(hwnd);
    }
}

std::string TForm::Caption() const {
    return HwndGetText(Handle());
}

bool TForm::Visible() const {
    return IsWindowVisible(Handle()) != FALSE;
}

void TForm::Show() {
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
}

void TForm::ShowModal() {
    HWND owner = GetWindow(Handle(), GW_OWNER);
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (owner) EnableWindow(owner, FALSE);
    modal_ = true;
    modalDone_ = false;
    focused_ = nullptr;  // each showing starts on the first control, as a dialog does
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    RestoreFocus();
    Application().RunMessageLoop([this] { return modalDone_; });
    modal_ = false;
    // Re-enable the owner before hiding, so that it, not another program,
    // becomes the active window; its activation gives the focus back to the
    // control that had it.
    if (owner && ownerWasEnabled) EnableWindow(owner, TRUE);
    if (owner) SetActiveWindow(owner);
    ShowWindow(Handle(), SW_HIDE);
}

void TForm::Close() {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TForm::ApplyDpi(UINT dpi, const RECT* suggested) {
    dpi_ = dpi;
    const RECT bounds = suggested ? *suggested : ScaleForDpi(settings_.Bounds, dpi);
    SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (auto& control : controls_) control->ApplyDpi(dpi);
    paint_.KeepOnlyFontsFor(dpi);
    InvalidateRect(Handle(), nullptr, TRUE);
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

bool TForm::NeedsPreTranslation(UINT message) {
    return IsKey(message) || EndsPopup(message);
}

bool TForm::PreTranslateMessage(MSG& msg) {
    if (shownPopup_ && EndsPopup(msg.message)) {
        TPopup* popup = shownPopup_;
        shownPopup_ = nullptr;  // taken away once, whatever its Dismiss does
        popup->Dismiss();
    }
    return IsKey(msg.message) && IsDialogMessageW(Handle(), &msg);
}

TComponent* TForm::FindComponent(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

TForm* TForm::FromHandle(HWND hwnd) {
    return dynamic_cast<TForm*>(TWindowComponent::FromHandle(hwnd));
}

void TForm::RestoreFocus() {
    auto takesFocus = [this](HWND control) {
        return control && IsChild(Handle(), control) && IsWindowVisible(control) && IsWindowEnabled(control);
    };
    HWND target = takesFocus(focused_) ? focused_ : GetNextDlgTabItem(Handle(), nullptr, FALSE);
    // Never the window itself: its WM_SETFOCUS comes back here.
    if (takesFocus(target)) ::SetFocus(target);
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
        if (const TMenuItem* item = menu_->FindById(id)) item->RaiseClick(*this);
    }
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0 && ReflectToChild(message, wParam, lParam, result)) return result;
            HandleCommand(wParam, lParam);
            return 0;
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT:
            FillClient(Handle(), reinterpret_cast<HDC>(wParam), BrushFor(style_.Background));
            return message == WM_ERASEBKGND ? 1 : 0;
        case WM_ACTIVATE:
            // The focus goes to a control rather than to the window itself;
            // a minimized window takes it when it is restored.
            if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam)) break;
            RestoreFocus();
            return 0;
        case WM_SETFOCUS:
            RestoreFocus();
            return 0;
        case WM_DPICHANGED:  // the window moved to a monitor of another DPI
            ApplyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CLOSE:
            if (modal_) {
                modalDone_ = true;
                return 0;
            }
            if (Application().MainForm() == this) {
                DestroyWindow(Handle());
                return 0;
            }
            ShowWindow(Handle(), SW_HIDE);
            return 0;
        case WM_DESTROY:
            if (Application().MainForm() == this) PostQuitMessage(0);
            break;
        default:
            // Notifications, colour questions and drawing requests about a
            // control go to the control.
            if (ReflectToChild(message, wParam, lParam, result)) return result;
            break;
    }
    return TWindowComponent::HandleMessage(message, wParam, lParam);
}

}  // namespace forms
