// Message-level driving of the windows for the window tests.
#include "ui_driver.h"

#include <algorithm>
#include <cstdlib>

#include "forms/application.h"
#include "forms/win_text.h"

namespace uitest {

namespace {

// The program's message box: a dialog of the system's dialog class, whose
// text is the control of id 0xFFFF (forms/message_box.cpp).
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageTextId = 0xFFFF;

std::vector<TSeenBox>* seenBoxes = nullptr;

// Whether the static control shows all of its text, word-wrapped at its width.
bool TextFits(HWND label) {
    RECT client{};
    GetClientRect(label, &client);
    const std::wstring text = forms::WideFromUtf8(WindowText(label));
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return needed.right <= client.right && needed.bottom <= client.bottom;
}
std::function<void()> onTick;

BOOL CALLBACK AnswerBox(HWND hwnd, LPARAM) {
    wchar_t className[std::size(kDialogClass) + 1] = {};
    GetClassNameW(hwnd, className, static_cast<int>(std::size(className)));
    if (wcscmp(className, kDialogClass) != 0 || !IsWindowVisible(hwnd)) return TRUE;
    TSeenBox box;
    box.Caption = WindowText(hwnd);
    box.Text = WindowText(GetDlgItem(hwnd, kMessageTextId));
    HWND owner = GetWindow(hwnd, GW_OWNER);
    box.OwnerDisabled = owner && !IsWindowEnabled(owner);
    box.TextFits = TextFits(GetDlgItem(hwnd, kMessageTextId));
    seenBoxes->push_back(box);
    PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// Fires inside a message box's own loop, which is the only code running
// while the box is open.
void CALLBACK OnWatchTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (onTick) onTick();
    if (seenBoxes) EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0);
}

}  // namespace

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) continue;
        forms::Application().DispatchOne(msg);
    }
}

std::vector<TSeenBox> Act(const std::function<void()>& post, std::function<void()> whileOpen) {
    std::vector<TSeenBox> seen;
    seenBoxes = &seen;
    onTick = std::move(whileOpen);
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, OnWatchTimer);
    post();
    Pump();
    KillTimer(nullptr, timer);
    seenBoxes = nullptr;
    onTick = nullptr;
    return seen;
}

void ClickButton(const forms::TControl& button) {
    // The click goes through the queue, so that a handler that opens a modal
    // box runs inside Act's loop.
    PostMessageW(button.Handle(), BM_CLICK, 0, 0);
}

void PressKey(HWND target, WORD key) {
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

void TypeText(HWND target, const std::wstring& text) {
    for (wchar_t c : text) PostMessageW(target, WM_CHAR, c, 1);
}

void ClickListRow(HWND list, int row) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
}

void ChooseMenuItem(const forms::TForm& form, int id) {
    PostMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

bool PointerIsAt(HWND hwnd, POINT client) {
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    POINT at{};
    GetCursorPos(&at);
    // Absolute input may round to the next pixel.
    return std::abs(at.x - screen.x) <= 1 && std::abs(at.y - screen.y) <= 1;
}

void MovePointer(HWND hwnd, POINT client) {
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    // Absolute input runs from 0 to 65535 across the virtual screen.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x - left, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y - top, 65535, height - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    // Wine moves the X pointer too, and an X event of an earlier move that
    // comes late may put the pointer back: then it is moved again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SendInput(1, &input, sizeof input);
        if (PumpUntil([&] { return PointerIsAt(hwnd, client); }, 1000)) return;
    }
}

void ClickWherePointerIs() {
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, inputs, sizeof inputs[0]);
}

void TypeKey(WORD key) {
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = key;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        Pump();
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 10)),
                                  QS_ALLINPUT);
    }
}

formdesc::TBounds PlaceIn(HWND hwnd, HWND container) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, container, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

formdesc::TBounds PlaceInParent(HWND hwnd) {
    return PlaceIn(hwnd, GetParent(hwnd));
}

std::string WindowText(HWND hwnd) {
    return hwnd ? forms::HwndGetText(hwnd) : std::string();
}

}  // namespace uitest
