// The application object and its message loop.
#include "forms/application.h"

#include <commctrl.h>

#include "forms/message_box.h"

namespace forms {

TApplication& Application() {
    static TApplication application;
    return application;
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void TApplication::ShowMainForm() {
    if (!mainForm_) return;
    mainForm_->Show();
    RedrawWindow(mainForm_->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int TApplication::Run() {
    if (!mainForm_) return 0;
    if (!mainForm_->Visible()) ShowMainForm();
    RunMessageLoop([] { return false; });
    DestroyForms();
    return 0;
}

void TApplication::RunMessageLoop(const std::function<bool()>& done) {
    MSG msg;
    while (!done()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // let outer loops see the quit too
            return;
        }
        if (got < 0) return;
        DispatchOne(msg);
    }
}

void TApplication::DispatchOne(MSG& msg) {
    // Keys and clicks go first to the window they are for, which takes its
    // popup away and moves between its controls as a dialog does.
    if (msg.hwnd && TForm::NeedsPreTranslation(msg.message)) {
        TForm* form = TForm::FromHandle(GetAncestor(msg.hwnd, GA_ROOT));
        if (form && form->PreTranslateMessage(msg)) return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void TApplication::ShowMessage(std::string_view text) {
    HWND owner = GetActiveWindow();
    if (!owner && mainForm_) owner = mainForm_->Handle();
    ShowMessageBox(owner, title_, text);
}

void TApplication::DestroyForms() {
    // Owned windows first, the main window last.
    while (!forms_.empty()) forms_.pop_back();
    mainForm_ = nullptr;
}

}  // namespace forms
