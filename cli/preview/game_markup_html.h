// A line of the game's markup drawn as HTML, as the game draws it in a
// tooltip, from the core's one reading of the markup (descr/game_markup.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// Each run of text in a colour becomes a colour span, a line break ("|n" or
// one typed) <br>, and the text itself is escaped (AppendEscapedHtml), its
// control characters, a tab among them, shown as their symbols as the game
// draws them: a tag the game does not read shows as typed. A place the game fills with a number (<AHbb,DataA1>,
// %d: game_placeholders.h) shows as typed in a chip of its own, whose title
// says so. Returns how many such places the line has.
std::size_t AppendGameMarkupHtml(std::string& out, std::string_view line);

}  // namespace cli
