// Control characters of the user's text shown as the symbols that stand for
// them (U+2400 to U+241F, and U+2421 for DEL): a line break, a tab or a bell
// in a key or a value is seen where it is, and never breaks a line of a
// message or of the preview.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The text with each control character as its symbol.
void AppendVisibleText(std::string& out, std::string_view text);
std::string VisibleControls(std::string_view text);

// Of the user's text, a message quotes no more than this many characters: a
// header read in the wrong encoding, a key cell or an argument may be
// megabytes long, and a message must stay a line a person reads.
inline constexpr std::size_t kExcerptCharacters = 40;
// The text as a message quotes it: whole when short, else its first
// kExcerptCharacters characters and "…".
std::string Excerpt(std::string_view text);

}  // namespace cli
