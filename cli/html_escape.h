// Text made safe for an HTML page, and a line of the game's markup drawn as
// HTML: "|n" a line break, "|cAARRGGBB" the start of colour RRGGBB, "|r" its
// end. Nothing a user typed can become markup of the page.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Escapes & < > " ' and shows control characters other than tab and line
// breaks as their visible symbols (U+2400 and on), so that every character of
// the text appears as itself.
void AppendEscapedHtml(std::string& out, std::string_view text);

// The game's line: tags become <br> and colour spans, everything else is
// escaped. A "|c" without eight hex digits and an unknown tag show as typed;
// a "|r" with no colour open draws nothing, as in the game.
void AppendGameMarkupHtml(std::string& out, std::string_view line);

}  // namespace cli
