// The application object: the program's title, the windows it owns for the
// whole run, the message loop with keyboard navigation, and the message box.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace forms {

class TApplication {
public:
    void Initialize();
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Creates a window; the first one created is the main window.
    template <class TWindow>
    TWindow& CreateForm() {
        HWND owner = mainForm_ ? mainForm_->Handle() : nullptr;
        auto form = std::make_unique<TWindow>(owner);
        TWindow& created = *form;
        if (!mainForm_) mainForm_ = form.get();
        forms_.push_back(std::move(form));
        return created;
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and paints it and its controls at once, before
    // the program does anything else.
    void ShowMainForm();
    // Shows the main window if it is not yet shown, and runs the message
    // loop until it is closed.
    int Run();

    // Dispatches messages until `done` says so or the program is quit.
    void RunMessageLoop(const std::function<bool()>& done);
    // Routes one message as the loop does: keys and clicks through the
    // step before dispatch of the window they are for, then dispatch.
    void DispatchOne(MSG& msg);

    // The modal message box: the title as caption, the text, one OK button.
    void ShowMessage(std::string_view text);

    // Destroys the windows (the end of the run, or of a test).
    void DestroyForms();

private:
    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

TApplication& Application();

}  // namespace forms
