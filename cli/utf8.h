// UTF-8 as the console program needs it: checking input, counting characters,
// and turning UTF-16 (files with a byte-order mark, the Windows command line and
// console) into UTF-8 and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "descr/utf8.h"

namespace cli {

// Where the first byte that does not start a well-formed UTF-8 sequence is
// (overlong forms, surrogates and anything past U+10FFFF are not well formed),
// or std::string_view::npos when the whole text is well formed.
std::size_t FindInvalidUtf8(std::string_view text);

// A lone surrogate that AppendUtf8 writes is reported by FindInvalidUtf8 at
// its place.
using descr::AppendUtf8;
using descr::CountCharacters;

// Pairs surrogates; a lone one is kept as its three-byte form, so nothing is
// lost and FindInvalidUtf8 can still point at it.
std::string Utf8FromUtf16(std::u16string_view text);

// Each byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);

// How many bytes at the end of `text` are the start of a sequence that is not
// complete yet (0 to 3): text that arrives in pieces is converted up to there.
std::size_t IncompleteUtf8Tail(std::string_view text);

}  // namespace cli
