// UTF-8 turned into UTF-16 for the Windows edge (the console and file names),
// and where text that arrives in pieces can be cut between whole characters.
// Reading and checking UTF-8 is the shared descr/shared/utf8.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// Each byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

// How many bytes at the end of `text` are the start of a sequence that is not
// complete yet (0 to 3): text that arrives in pieces is converted up to there.
std::size_t IncompleteUtf8Tail(std::string_view text);

}  // namespace cli
