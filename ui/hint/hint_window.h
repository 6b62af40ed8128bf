// A hint over a control that shows a line of the game's markup as the game
// draws it in a tooltip, with notes about the line below it. It comes as a
// standard Windows hint comes, when the pointer has rested on the control for
// the system's hover time, and goes when the pointer leaves the control, and
// on a key or a click anywhere in the form, which takes its popup away. It
// never takes the focus or the pointer: clicks and the pointer's moves go to
// the window beneath it.
#pragma once

#include <windows.h>

#include <string>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/popup.h"
#include "forms/window_component.h"
#include "ui/hint/hint_panel.h"

namespace hint {

class THintWindow final : public forms::TWindowComponent, private forms::TPopup {
public:
    // A hint for `target`, a control of `form`, drawn with the form's fonts;
    // both outlive it.
    THintWindow(forms::TControl& target, forms::TForm& form);
    ~THintWindow() override;

    // What the hint shows from now on: the line, and the notes about it,
    // one to a line ('\n' between them). An empty line is still a line to
    // show. Takes the hint away if it is shown.
    void SetContent(std::string line, std::string notes);
    // Nothing to show: the pointer resting on the control brings no hint.
    void ClearContent();

    bool Shown() const;
    // What the hint shows, as laid out for its last showing.
    const THintPanel& Panel() const { return panel_; }
    void Hide();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A key or a click took the hint away: it comes back only once the
    // pointer has moved and rested again.
    void Dismiss() override;
    // The pointer's rests on the target matter only while there is something
    // to show and it is not shown, as a standard hint's do.
    void FollowRests();
    // The pointer rested at `at`, in the target's client area.
    void PointerRested(POINT at);
    // Shows the hint by the pointer at `pointer` (screen coordinates).
    void Show(POINT pointer);
    // Makes the hint's window when it is first shown; false if it cannot be made.
    bool EnsureWindow();

    forms::TControl& target_;
    forms::TForm& form_;
    bool hasContent_ = false;
    std::string line_;
    std::string notes_;
    THintPanel panel_;  // as laid out for the showing
};

}  // namespace hint
