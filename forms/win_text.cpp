// UTF-8 <-> UTF-16 at the window-system edge.
#include "forms/win_text.h"

#include "descr/shared/utf8.h"

namespace forms {

std::wstring WideFromUtf8(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned lead = s[i];
        unsigned cp = 0xFFFD;
        std::size_t length = 1;
        auto trail = [&](std::size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead < 0xE0 && trail(1)) {
            cp = ((lead & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu), length = 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && trail(1) && trail(2)) {
            cp = ((lead & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu), length = 3;
            if (cp < 0x800) cp = 0xFFFD;  // overlong
        } else if (lead >= 0xF0 && lead < 0xF5 && trail(1) && trail(2) && trail(3)) {
            cp = ((lead & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            length = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(cp));  // lone surrogates pass as they came
        }
        i += length;
    }
    return out;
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
