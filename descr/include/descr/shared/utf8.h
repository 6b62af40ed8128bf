// The pieces of UTF-8 that every part of the program needs: writing one code
// point, UTF-16 turned into UTF-8 (one rule for lone surrogates everywhere),
// counting the characters of a text, checking that text is well formed, and
// the visible symbol of a control character.
// Free of any platform header: the core, the console program and the
// window's text conversion all use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace descr {

// Appends the UTF-8 form of `codePoint`. A lone surrogate gets its three-byte
// form, as the text it came from had it.
inline void AppendUtf8(std::string& out, char32_t codePoint) {
    const auto cp = static_cast<std::uint32_t>(codePoint);
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-16 code units (char16_t, or wchar_t on Windows) as UTF-8: a surrogate
// pair becomes its code point; a lone surrogate keeps its three-byte form, so
// that nothing is lost.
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

// A well-formed UTF-8 sequence: its code point and its length in bytes.
struct TUtf8Sequence {
    char32_t CodePoint = 0;
    std::size_t Length = 0;  // 0: no well-formed sequence starts there
};

// The sequence that starts at `at` (before the end of `text`). Overlong forms,
// surrogates and anything past U+10FFFF are not well formed.
TUtf8Sequence ReadUtf8Sequence(std::string_view text, std::size_t at);

// Where the first byte that does not start a well-formed UTF-8 sequence is,
// or std::string_view::npos when the whole text is well formed. A lone
// surrogate that AppendUtf8 writes is reported at its place.
std::size_t FindInvalidUtf8(std::string_view text);

// Characters (Unicode code points: an emoji is one) in well-formed UTF-8:
// every byte but a continuation byte (10xxxxxx) begins one.
inline std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The symbol that stands for a control character (U+2400 to U+241F, and
// U+2421 for DEL), or 0 for any other code point: a line break, a tab or a
// bell in the user's text is shown where it is and never breaks a line.
constexpr char32_t ControlPicture(char32_t codePoint) {
    if (codePoint < 0x20) return U'\u2400' + codePoint;
    return codePoint == 0x7F ? U'\u2421' : 0;
}

}  // namespace descr
