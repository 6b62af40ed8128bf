// The input the click is timed on: a description of about 8 KiB (UTF-8) in
// 60 lines, and 50 variables, each used in it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct TClickCase {
    std::wstring Description;                                      // lines joined by CR LF, as the memo holds them
    std::vector<std::pair<std::wstring, std::wstring>> Variables;  // name, value
};

TClickCase MakeClickCase();

// The length of a text in UTF-8 bytes.
std::size_t Utf8Size(const std::wstring& text);

}  // namespace bench
