// A hint over a control that shows a line of the game's markup as the game
// draws it in a tooltip, with notes about the line below it. It comes as a
// standard Windows hint comes, when the pointer has rested on the control for
// the system's hover time, and goes when the pointer leaves the control, on a
// key or on a click. It never takes the focus or the pointer: clicks and the
// pointer's moves go to the window beneath it.
#pragma once

#include <windows.h>

#include <string>

#include "forms/control.h"
#include "forms/control_host.h"
#include "forms/hint_panel.h"
#include "forms/window_component.h"

namespace forms {

class THintWindow final : public TWindowComponent, private TMessageWatcher {
public:
    // A hint for `target`, drawn with fonts from `host`; both outlive it.
    THintWindow(TControl& target, TControlHost& host);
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
    // A key or a click took the hint away: it comes back only once the
    // pointer has moved and rested again.
    void Dismiss();

    // Whether a message ends a hint that is shown: a key or a click anywhere.
    static bool EndsHint(UINT message);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Watch(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Track(DWORD flags);
    // Shows the hint by the pointer at `pointer` (screen coordinates).
    void Show(POINT pointer);
    // Makes the hint's window when it is first shown; false if it cannot be made.
    bool EnsureWindow();

    TControl& target_;
    TControlHost& host_;
    bool hasContent_ = false;
    std::string line_;
    std::string notes_;
    THintPanel panel_;  // as laid out for the showing
    // In the target's client area: where the pointer last moved, and where
    // it was when a key or a click took the hint away.
    POINT lastMove_{-1, -1};
    POINT dismissedAt_{-1, -1};
};

}  // namespace forms
