// Sizes and counts told in Russian, one way for the window and lorvane-cli:
// a finished line's size as the game counts it (UTF-8 bytes) and as a person
// counts it (characters), bytes first, thousands grouped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "descr/shared/counts.h"

namespace descr {

// "6 272 байта, 4 735 символов": a size in UTF-8 bytes and characters
// (Unicode code points: an emoji is one), each worded as DescribeCount does.
std::string DescribeSize(std::uint64_t bytes, std::uint64_t characters);

// The size of a finished line, as DescribeSize words it.
std::string DescribeLineSize(std::string_view line);

}  // namespace descr
