// Counts told in Russian, as every message, the window's caption, --stats and
// the preview say them: the number with its thousands grouped and the noun in
// the form Russian gives it after that number.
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

}  // namespace descr
