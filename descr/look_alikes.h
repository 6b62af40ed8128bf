// The generator's last step: swapping the Cyrillic letters that have Latin
// look-alikes for those Latin letters.
#pragma once

#include <string>
#include <string_view>

namespace descr {

// Replaces each of the 17 Cyrillic letters that have a Latin look-alike by that
// Latin letter; every other character passes unchanged.
std::string ReplaceLookAlikes(std::string_view text);
// The same written over `text` (it never grows).
void ReplaceLookAlikesInPlace(std::string& text);

}  // namespace descr
