// The lines of a description: the description box's text split into them, and
// the generator's first step, which joins them into one line.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace descr {

// Splits at CR LF, and at a lone LF or CR as well (text pasted from other
// programs). A final line break adds no empty line, so an empty text gives no
// lines and a text ending in two line breaks ends in one empty line. Lines are
// taken whole, however long. The views point into `text`.
std::vector<std::string_view> SplitDescrText(std::string_view text);
// The same into `lines`, which it empties first; for callers that split many
// texts and keep one vector for all of them.
void SplitDescrText(std::string_view text, std::vector<std::string_view>& lines);

// Appends the lines one after another, with "|n" between consecutive lines
// when `replaceToN` is set and with nothing at all between them otherwise.
std::string JoinDescrLines(std::span<const std::string_view> lines, bool replaceToN);
// The same join appended to `out`.
void AppendDescrLines(std::string& out, std::span<const std::string_view> lines, bool replaceToN);

}  // namespace descr
