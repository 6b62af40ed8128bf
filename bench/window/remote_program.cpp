// Starting, waiting for, inspecting and closing another program's window.
#include "bench/window/remote_program.h"

#include <algorithm>
#include <stdexcept>

#include "forms/win_text.h"

namespace bench {

namespace {

constexpr DWORD kCloseTimeoutMs = 10000;

bool IsGroupBox(const TRemoteControl& control) {
    return _wcsicmp(control.Class.c_str(), L"Button") == 0 && (control.Style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

struct TListing {
    HWND Main;
    std::vector<TRemoteControl>* Controls;
};

int DepthBelow(HWND hwnd, HWND top) {
    int depth = 0;
    for (HWND at = hwnd; at && at != top; at = GetParent(at)) ++depth;
    return depth;
}

BOOL CALLBACK AddControl(HWND hwnd, LPARAM data) {
    auto& listing = *reinterpret_cast<TListing*>(data);
    TRemoteControl control = ReadWindow(hwnd);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    control.Class = cls;
    MapWindowPoints(HWND_DESKTOP, listing.Main, reinterpret_cast<POINT*>(&control.Rect), 2);
    control.Depth = DepthBelow(hwnd, listing.Main);
    listing.Controls->push_back(std::move(control));
    return TRUE;
}

}  // namespace

TRemoteProgram::TRemoteProgram(const std::wstring& commandLine) {
    std::wstring mutableLine = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
        throw std::runtime_error("cannot start " + forms::Utf8FromWide(commandLine) + " (error " +
                                 std::to_string(GetLastError()) + ")");
}

TRemoteProgram::~TRemoteProgram() {
    try {
        Close();
    } catch (...) {
        // Close already ended the process the hard way; nothing more to do.
    }
}

HWND TRemoteProgram::FindShownMainWindow() const {
    struct TSearch {
        DWORD ProcessId;
        HWND Found;
    } search{process_.dwProcessId, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<TSearch*>(data);
            DWORD pid = 0;
            GetWindowThreadProcessId(hwnd, &pid);
            if (pid != s.ProcessId || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER)) return TRUE;
            s.Found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND TRemoteProgram::WaitUntilShownAndIdle(DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    // A program can be idle before its window is shown (a message box, or a
    // wait inside start-up), so idleness counts only once the window is there.
    // The second wait catches a program that showed its window after the
    // first idle moment and is still working; the window must then also be
    // painted.
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) throw std::runtime_error("the program showed no idle main window in time");
        const DWORD idle = WaitForInputIdle(process_.hProcess, static_cast<DWORD>(deadline - now));
        if (idle == WAIT_FAILED) throw std::runtime_error("the program ended or has no message queue");
        if (HWND shown = FindShownMainWindow()) {
            WaitForInputIdle(process_.hProcess, static_cast<DWORD>(deadline - GetTickCount64()));
            FinishPainting(shown);
            mainWindow_ = shown;
            return shown;
        }
        if (WaitForSingleObject(process_.hProcess, 1) == WAIT_OBJECT_0)
            throw std::runtime_error("the program ended before showing its window");
    }
}

void TRemoteProgram::Close() {
    if (!process_.hProcess) return;
    HWND window = mainWindow_ ? mainWindow_ : FindShownMainWindow();
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(process_.hProcess, kCloseTimeoutMs) == WAIT_OBJECT_0;
    if (!ended) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kCloseTimeoutMs);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    process_ = {};
    mainWindow_ = nullptr;
    if (!ended) throw std::runtime_error("the program did not close when asked; it was ended");
}

TRemoteControl ReadWindow(HWND hwnd) {
    TRemoteControl window;
    window.Handle = hwnd;
    window.Text = RemoteText(hwnd);
    window.Style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    window.ExStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    GetWindowRect(hwnd, &window.Rect);
    return window;
}

std::vector<TRemoteControl> ListControls(HWND mainWindow) {
    std::vector<TRemoteControl> controls;
    TListing listing{mainWindow, &controls};
    EnumChildWindows(mainWindow, AddControl, reinterpret_cast<LPARAM>(&listing));
    return controls;
}

std::wstring RemoteText(HWND hwnd) {
    return forms::ReadWideText(SendOrThrow(hwnd, WM_GETTEXTLENGTH, 0, 0), [hwnd](wchar_t* buffer, LRESULT size) {
        return SendOrThrow(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer));
    });
}

std::wstring KindOf(const TRemoteControl& control) {
    return IsGroupBox(control) ? L"GroupBox" : control.Class;
}

const TRemoteControl& FindControl(const std::vector<TRemoteControl>& controls, std::wstring_view cls,
                                  std::wstring_view caption, bool prefix) {
    const TRemoteControl* found = nullptr;
    int matches = 0;
    for (const auto& control : controls) {
        if (_wcsicmp(KindOf(control).c_str(), std::wstring(cls).c_str()) != 0) continue;
        const std::wstring_view text = control.Text;
        if (prefix ? text.substr(0, caption.size()) != caption : text != caption) continue;
        found = &control;
        ++matches;
    }
    if (matches != 1)
        throw std::runtime_error((matches ? "more than one " : "no ") + forms::Utf8FromWide(cls) + " \"" +
                                 forms::Utf8FromWide(caption) + "\" in the main window");
    return *found;
}

std::vector<const TRemoteControl*> ControlsInside(const std::vector<TRemoteControl>& controls,
                                                  const TRemoteControl& container, std::wstring_view cls) {
    std::vector<const TRemoteControl*> inside;
    for (const auto& control : controls) {
        if (&control == &container || _wcsicmp(KindOf(control).c_str(), std::wstring(cls).c_str()) != 0) continue;
        if (Inside(control.Rect, container.Rect)) inside.push_back(&control);
    }
    std::sort(inside.begin(), inside.end(), [](const auto* a, const auto* b) { return a->Rect.left < b->Rect.left; });
    return inside;
}

// RedrawWindow with RDW_UPDATENOW | RDW_ALLCHILDREN sends WM_PAINT to every
// window of the tree that still has something to paint and waits for each
// to be handled, also across processes (so does Wine). It misses a paint the
// program's thread already began by itself (BeginPaint emptied the update
// region), which happens right after the program answers a sent message,
// since its thread goes on to WM_PAINT at once. The WM_NULL sent after it
// waits for that paint too: the thread takes sent messages only between
// two messages, never inside a handler. WaitForInputIdle does not do here:
// under Wine it was seen to return while that paint was still running (the
// program counts as idle whenever its thread looks at an empty queue).
void FinishPainting(HWND mainWindow) {
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendOrThrow(mainWindow, WM_NULL, 0, 0);
}

LRESULT SendOrThrow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &result))
        throw std::runtime_error("the program did not answer a message in time (a message box open?)");
    return static_cast<LRESULT>(result);
}

}  // namespace bench
