// UTF-8 and UTF-16 turned into each other, for the Windows edge (the window's
// controls, the console, file names) and for UTF-16 files. One rule for what
// is not well formed: going to UTF-16, each byte that does not begin a
// well-formed UTF-8 sequence (an encoded surrogate among them) becomes
// U+FFFD; going to UTF-8, a lone surrogate keeps its three-byte form, so that
// nothing typed is lost and the check of well-formed UTF-8 names it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "descr/shared/utf8.h"

namespace descr {

// UTF-8 as UTF-16 code units (char16_t, or wchar_t on Windows).
template <typename TUnit>
std::basic_string<TUnit> Utf16UnitsFromUtf8(std::string_view text) {
    static_assert(sizeof(TUnit) == 2);
    std::basic_string<TUnit> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const TUtf8Sequence sequence = ReadUtf8Sequence(text, i);
        const char32_t cp = sequence.Length == 0 ? U'\uFFFD' : sequence.CodePoint;
        if (cp >= 0x10000) {
            out.push_back(static_cast<TUnit>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<TUnit>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<TUnit>(cp));
        }
        i += sequence.Length == 0 ? 1 : sequence.Length;
    }
    return out;
}

inline std::u16string Utf16FromUtf8(std::string_view text) {
    return Utf16UnitsFromUtf8<char16_t>(text);
}

// UTF-16 code units as UTF-8: a surrogate pair becomes its code point, a lone
// surrogate its three-byte form.
template <typename TUnit>
std::string Utf8FromUtf16Units(std::basic_string_view<TUnit> text) {
    static_assert(sizeof(TUnit) == 2);
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = static_cast<std::uint16_t>(text[i]);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
            const char32_t low = static_cast<std::uint16_t>(text[i + 1]);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace descr
