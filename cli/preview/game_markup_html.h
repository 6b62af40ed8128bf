// A line of the game's markup drawn as HTML, as the game draws it in a
// tooltip: "|n" a line break, "|cAARRGGBB" the start of colour RRGGBB, "|r"
// its end.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Tags become <br> and colour spans, everything else is escaped
// (AppendEscapedHtml). A "|c" without eight hex digits and an unknown tag show
// as typed; a "|r" with no colour open draws nothing, as in the game.
void AppendGameMarkupHtml(std::string& out, std::string_view line);

}  // namespace cli
