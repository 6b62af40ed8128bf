// Windows-1251, the code page a Russian Windows saves text in: its bytes as
// Unicode and back.
#pragma once

#include <optional>

namespace cli {

char32_t Cp1251ToUnicode(unsigned char byte);

// The byte that stands for `codePoint`, or nothing when Windows-1251 has no
// such character.
std::optional<unsigned char> UnicodeToCp1251(char32_t codePoint);

}  // namespace cli
