// The finished line's size, as the game counts it (UTF-8 bytes) and as a
// person counts it (characters), told in Russian for the window.
#pragma once

#include <string>
#include <string_view>

namespace descr {

// "6 272 байта, 4 735 символов": the line's UTF-8 bytes and its characters
// (Unicode code points: an emoji is one), each number with a no-break space
// between its thousands, each noun in the form Russian gives it after that
// number.
std::string DescribeLineSize(std::string_view line);

}  // namespace descr
