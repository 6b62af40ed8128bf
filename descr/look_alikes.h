// The generator's last step: swapping the Cyrillic letters that have Latin
// look-alikes for those Latin letters.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace descr {

// Replaces each of the 17 Cyrillic letters that have a Latin look-alike by that
// Latin letter; every other character passes unchanged.
std::string ReplaceLookAlikes(std::string_view text);
// The same written over `text` (it never grows).
void ReplaceLookAlikesInPlace(std::string& text);

// The generator's last step on a text whose variables are applied: the swap
// when `swap` is set. With `measureSaving`, returns the bytes the swap saves
// (or would save without `swap`), swapping a copy; else 0.
std::size_t SwapLookAlikes(std::string& text, bool swap, bool measureSaving);

}  // namespace descr
