// The byte that keeps rows apart while they are generated together.
#pragma once

#include <string_view>

namespace cli {

inline constexpr char kRowSeparator = '\xFF';  // never part of well-formed UTF-8

inline bool HoldsRowSeparator(std::string_view text) {
    return text.find(kRowSeparator) != std::string_view::npos;
}

}  // namespace cli
