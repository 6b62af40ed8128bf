// The one place where the program's UTF-8 text meets the window system's
// UTF-16, by the text layer's one pair of conversions (descr/shared/utf16.h):
// an unpaired surrogate (which Windows edits accept) reaches the generator as
// its three-byte form, and text that is not well-formed UTF-8 (that form
// among it) comes back with U+FFFD in place of each faulty byte.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace forms {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// Reads text that Windows hands over in two steps: its length in UTF-16
// units, then the units, copied into a buffer of `size` (one more, for the
// terminating zero). An error code in place of either count reads as no text.
using TCopyWideText = std::function<LRESULT(wchar_t* buffer, LRESULT size)>;
std::wstring ReadWideText(LRESULT length, const TCopyWideText& copy);

std::wstring HwndGetWideText(HWND hwnd);
std::string HwndGetText(HWND hwnd);
void HwndSetText(HWND hwnd, std::string_view text);

}  // namespace forms
