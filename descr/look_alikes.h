// Swapping the Cyrillic letters that have Latin look-alikes, in place.
#pragma once

#include <string>

namespace descr {

// What ReplaceLookAlikes returns, written over `text` (it never grows).
void ReplaceLookAlikesInPlace(std::string& text);

}  // namespace descr
