// The user's text as messages show it: each control character as the symbol
// that stands for it (U+2400 to U+241F, and U+2421 for DEL, ControlPicture),
// so that a line break, a tab or a bell in a name, a key or a value is seen
// where it is and never breaks a line of a message or of a label on the
// preview page; and quoted in «». A generated line is drawn as the game draws
// it instead (descr/game_markup.h): its line breaks break the line there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace descr {

// The text with each control character as its symbol.
void AppendVisibleText(std::string& out, std::string_view text);
std::string VisibleControls(std::string_view text);

// Of the user's text, a message quotes no more than this many characters: a
// header read in the wrong encoding, a key cell or an argument may be
// megabytes long, and a message must stay a line a person reads.
inline constexpr std::size_t kExcerptCharacters = 40;
// The text whole when short, else its first kExcerptCharacters characters
// and "…".
std::string Excerpt(std::string_view text);

// «text», its control characters shown as symbols, cut as Excerpt cuts it.
std::string Quoted(std::string_view text);
// «path», its control characters shown as symbols, never cut: a person needs
// a file's name whole to find the file, and its last part most of all.
std::string QuotedFileName(std::string_view path);

}  // namespace descr
