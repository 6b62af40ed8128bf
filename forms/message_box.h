// The program's message box: modal, centred on the screen, no icon, the
// caption, the message word-wrapped, and one "OK" button that Enter and Esc
// also press. It is sized from the text as drawn in its own font, so no
// character of a message is ever cut off, whatever the fonts at hand.
#pragma once

#include <windows.h>

#include <string_view>

namespace forms {

void ShowMessageBox(HWND owner, std::string_view caption, std::string_view text);

}  // namespace forms
