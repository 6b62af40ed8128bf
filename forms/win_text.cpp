// UTF-8 <-> UTF-16 at the window-system edge.
#include "forms/win_text.h"

#include "descr/shared/utf16.h"

namespace forms {

std::wstring WideFromUtf8(std::string_view text) {
    return descr::Utf16UnitsFromUtf8<wchar_t>(text);
}

std::string Utf8FromWide(std::wstring_view text) {
    return descr::Utf8FromUtf16Units(text);
}

std::wstring ReadWideText(LRESULT length, const TCopyWideText& copy) {
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = copy(text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

std::wstring HwndGetWideText(HWND hwnd) {
    return ReadWideText(GetWindowTextLengthW(hwnd), [hwnd](wchar_t* buffer, LRESULT size) {
        return GetWindowTextW(hwnd, buffer, static_cast<int>(size));
    });
}

std::string HwndGetText(HWND hwnd) {
    return Utf8FromWide(HwndGetWideText(hwnd));
}

void HwndSetText(HWND hwnd, std::string_view text) {
    SetWindowTextW(hwnd, WideFromUtf8(text).c_str());
}

}  // namespace forms
