// Driving the real windows in-process as a user would, through Win32 messages:
// clicks, keys, typed text, and the message boxes that handlers open.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"

namespace uitest {

// Runs every message waiting, routed as the program's own loop routes them.
void Pump();

// A message box seen while a user action ran, and whether the window it
// belongs to was disabled meanwhile (the box is modal).
struct TSeenBox {
    std::string Caption;
    std::string Text;
    bool OwnerDisabled = false;
    bool TextFits = false;  // the whole text fits in the box's text control
};

// Posts the action's messages, runs them, and answers every message box that
// opens with OK, recording it. `whileOpen`, if given, runs every few
// milliseconds while the action is under way, inside whatever modal loop is
// running then (a modal window's, say), and may close that window.
std::vector<TSeenBox> Act(const std::function<void()>& post, std::function<void()> whileOpen = {});

void ClickButton(const forms::TControl& button);  // a mouse click
void PressKey(HWND target, WORD key);             // key down and up
void TypeText(HWND target, const std::wstring& text);
void ClickListRow(HWND list, int row);
void ChooseMenuItem(const forms::TForm& form, int id);

// Real pointer and keyboard input, through the system's input queue as a
// mouse and a keyboard give it: the pointer moved to a point of `hwnd`'s
// client area, a click of the left button where the pointer is, a key.
void MovePointer(HWND hwnd, POINT client);
bool PointerIsAt(HWND hwnd, POINT client);
void ClickWherePointerIs();
void TypeKey(WORD key);

// Runs messages until `done` says so; false if `timeoutMs` passed first.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

// The control's place and size within the client area of `container`, or of
// its parent.
formdesc::TBounds PlaceIn(HWND hwnd, HWND container);
formdesc::TBounds PlaceInParent(HWND hwnd);

std::string WindowText(HWND hwnd);

}  // namespace uitest
