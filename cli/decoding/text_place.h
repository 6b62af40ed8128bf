// Naming a place in a text for messages: the line as the description box
// counts lines, and the character within it, both from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

struct TTextPlace {
    std::size_t Line = 1;
    std::size_t Character = 1;
};

// The place of the byte at `offset`; CR LF, a lone LF and a lone CR each end a line.
TTextPlace LocateInText(std::string_view text, std::size_t offset);

// "строка L, символ C"
std::string DescribeTextPlace(std::string_view text, std::size_t offset);

}  // namespace cli
