// The two pieces of UTF-8 that every part of the program needs: writing one
// code point, and counting the characters of a text. Inline and free of any
// platform header, so that the window's text conversion uses them too.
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

// Characters (Unicode code points: an emoji is one) in well-formed UTF-8:
// every byte but a continuation byte (10xxxxxx) begins one.
inline std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace descr
