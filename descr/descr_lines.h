// Turning the description box's text into the generator's input lines.
#pragma once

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

}  // namespace descr
