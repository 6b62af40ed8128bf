// Control characters of the user's text shown as the symbols that stand for
// them (U+2400 to U+241F, and U+2421 for DEL): a line break, a tab or a bell
// in a key or a value is seen where it is, and never breaks a line of a
// message or of the preview.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The text with each control character as its symbol.
void AppendVisibleText(std::string& out, std::string_view text);
std::string VisibleControls(std::string_view text);

}  // namespace cli
