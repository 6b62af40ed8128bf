// A second, plain implementation of what the generator promises, written
// from the rules rather than from the code, for the fuzz target to compare
// against. Nothing here calls the description core.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// The lines of a text: CR LF, a lone LF and a lone CR each end a line; a
// final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// The lines one after another, with "|n" between them when `lineTag` is set.
std::string JoinLines(const std::vector<std::string>& lines, bool lineTag);

// Each entry in order (split at its first "="; an empty name does nothing)
// replacing the occurrences of its name, taken from the left without
// overlapping, so text the value brought in is not searched again. Nothing
// when an entry grows the text, by replacing at least one occurrence with a
// longer value, to more than `maxSize` bytes.
std::optional<std::string> ApplyEntries(std::string text, const std::vector<std::string>& entries, std::size_t maxSize);

// Code points of strict UTF-8, or nothing when `text` is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// The 17 Cyrillic letters with Latin look-alikes swapped, letter by letter.
std::string SwapLookAlikes(const std::u32string& points);

}  // namespace reference
