// The preview page: every result drawn as the game draws a tooltip, light
// text on a dark panel, with its byte count and a mark when it is over the
// limit. One self-contained file: no script, nothing loaded from elsewhere.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

struct TPreviewItem {
    std::string_view Label;    // the row and its key; empty for a single result
    std::string_view Result;   // the generated line
    std::string_view Problem;  // why there is no result; empty when there is one
};

std::string PreviewPageStart(std::optional<std::size_t> maxBytes);
void AppendPreviewItem(std::string& out, const TPreviewItem& item, std::optional<std::size_t> maxBytes);
std::string PreviewPageEnd();

}  // namespace cli
