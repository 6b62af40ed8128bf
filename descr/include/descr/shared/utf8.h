// The pieces of UTF-8 that every part of the program needs: writing one code
// point, reading one, checking that text is well formed, counting its
// characters, moving by characters and cutting only between them, and the
// visible symbol of a control character. The one place that takes UTF-8
// bytes apart.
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

// A continuation byte (10xxxxxx): it goes on a character begun before it.
constexpr bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Characters (Unicode code points: an emoji is one) in well-formed UTF-8:
// every byte but a continuation byte begins one.
inline std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += !IsUtf8Continuation(c);
    return count;
}

// Where to cut `text` at or before `at` without cutting a character in two:
// `at` moved back over the continuation bytes there (at most three, the most
// a character has). At or past the end: the end.
inline std::size_t Utf8CutBefore(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    for (int back = 0; back < 3 && at > 0 && IsUtf8Continuation(text[at]); ++back) --at;
    return at;
}

// How many bytes at the end of `text` are the start of a sequence that is not
// complete yet (0 to 3): text that arrives in pieces is taken up to there.
std::size_t IncompleteUtf8Tail(std::string_view text);

// Where the character `count` characters before `at` begins, or the text's
// start; and where the one `count` characters after the one at `at` begins,
// or the text's end.
std::size_t Utf8CharactersBack(std::string_view text, std::size_t at, std::size_t count);
std::size_t Utf8CharactersOn(std::string_view text, std::size_t at, std::size_t count);

// The symbol that stands for a control character (U+2400 to U+241F, and
// U+2421 for DEL), or 0 for any other code point: a line break, a tab or a
// bell in the user's text is shown where it is and never breaks a line.
constexpr char32_t ControlPicture(char32_t codePoint) {
    if (codePoint < 0x20) return U'\u2400' + codePoint;
    return codePoint == 0x7F ? U'\u2421' : 0;
}

}  // namespace descr
