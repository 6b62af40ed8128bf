// Sizes and counts told in Russian, one way for the window and lorvane-cli:
// a finished line's size as the game counts it (UTF-8 bytes) and as a person
// counts it (characters), bytes first, thousands grouped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace descr {

// A noun's three forms: after 1 (and 21, 31, ...), after 2 to 4 (and 22 to
// 24, ...), and after the rest, including 11 to 14.
struct TNounForms {
    std::string_view One;
    std::string_view Few;
    std::string_view Many;
};

inline constexpr TNounForms kByteNoun = {"байт", "байта", "байт"};
inline constexpr TNounForms kCharacterNoun = {"символ", "символа", "символов"};

// The form Russian gives the noun after `count`: 1 байт, 2 байта, 5 байт.
std::string_view NounFormFor(std::uint64_t count, const TNounForms& noun);

// "6 272 байта": the count with a no-break space between its thousands and
// the noun in the form Russian gives it after that number.
std::string DescribeCount(std::uint64_t count, const TNounForms& noun);

// "6 272 байта, 4 735 символов": a size in UTF-8 bytes and characters
// (Unicode code points: an emoji is one), each worded as DescribeCount does.
std::string DescribeSize(std::uint64_t bytes, std::uint64_t characters);

// The size of a finished line, as DescribeSize words it.
std::string DescribeLineSize(std::string_view line);

}  // namespace descr
