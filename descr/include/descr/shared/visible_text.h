// The user's text as messages show it: each control character as the symbol
// that stands for it (U+2400 to U+241F, and U+2421 for DEL, ControlPicture),
// so that a line break, a tab or a bell in a name, a key or a value is seen
// where it is and never breaks a line of a message, of the preview or of the
// window's hint; and quoted in «».
#pragma once

#include <string>
#include <string_view>

namespace descr {

// The text with each control character as its symbol.
void AppendVisibleText(std::string& out, std::string_view text);
std::string VisibleControls(std::string_view text);

// «text», its control characters shown as symbols.
std::string Quoted(std::string_view text);

}  // namespace descr
