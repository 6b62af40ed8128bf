// Another program seen from outside, as the timing driver sees it: started
// from its command line, waited for until its main window is shown and idle,
// its controls found by window class and caption, and closed again. Nothing
// here knows how the program builds its window.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace bench {

// One control of the main window, wherever it sits in the window tree.
struct TRemoteControl {
    HWND Handle = nullptr;
    std::wstring Class;  // as the system reports it: "Button", "Edit", ...
    std::wstring Text;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    RECT Rect{};    // in the main window's client coordinates
    int Depth = 0;  // 1 for a child of the main window, 2 for a grandchild...
};

class TRemoteProgram {
public:
    // Starts the program; throws std::runtime_error if it cannot be started.
    explicit TRemoteProgram(const std::wstring& commandLine);
    ~TRemoteProgram();  // closes the program, and ends it if it will not close
    TRemoteProgram(const TRemoteProgram&) = delete;
    TRemoteProgram& operator=(const TRemoteProgram&) = delete;

    // Blocks until the program's main window (visible, unowned) is shown and
    // the program waits for input with nothing left to do, which includes its
    // first paint. Throws if that does not happen within the timeout.
    HWND WaitUntilShownAndIdle(DWORD timeoutMs = 60000);
    // Asks the main window to close and waits for the process to end.
    void Close();

private:
    HWND FindShownMainWindow() const;

    PROCESS_INFORMATION process_{};
    HWND mainWindow_ = nullptr;
};

// A window's handle, caption, styles and rectangle on the screen; its class
// and depth are left empty.
TRemoteControl ReadWindow(HWND hwnd);

// Every descendant window of the main window, parents before their children.
std::vector<TRemoteControl> ListControls(HWND mainWindow);

// Text of a window of any process, through WM_GETTEXT.
std::wstring RemoteText(HWND hwnd);

// The only control of the class whose caption is `caption` (or begins with it
// when `prefix` is true). A BUTTON of style BS_GROUPBOX counts as the class
// "GroupBox", so that a group box and a button with the same caption differ.
// Throws, naming what it looked for, if there is not exactly one.
const TRemoteControl& FindControl(const std::vector<TRemoteControl>& controls, std::wstring_view cls,
                                  std::wstring_view caption, bool prefix = false);

// The controls of a class that lie inside `container`, left to right.
std::vector<const TRemoteControl*> ControlsInside(const std::vector<TRemoteControl>& controls,
                                                  const TRemoteControl& container, std::wstring_view cls);

// The class name FindControl and ControlsInside match against.
std::wstring KindOf(const TRemoteControl& control);

// Returns once the program has painted everything that is waiting to be
// painted in the main window and its controls, including a paint it began on
// its own. Timings of an action end with this, so that they include the
// repaint the action causes.
void FinishPainting(HWND mainWindow);

// Sends a message and waits at most `timeoutMs` for the answer; throws when
// none comes (for example when the program is stuck in a message box).
LRESULT SendOrThrow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs = 30000);

}  // namespace bench
