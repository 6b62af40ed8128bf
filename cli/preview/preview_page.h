// The preview page: every result drawn as the game draws a tooltip, light
// text on a dark panel, with its byte count, a mark when it is over the limit
// and the check's problems beside it. One self-contained file: no script,
// nothing loaded from elsewhere.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "descr/description_check.h"

namespace cli {

struct TPreviewItem {
    std::string_view Label;                       // the row and its key; empty for a single result
    std::string_view Result;                      // the generated line
    std::string_view Problem;                     // why there is no result; empty when there is one
    std::span<const descr::TDescrProblem> Found;  // the check's problems in the result
};

std::string PreviewPageStart(std::optional<std::size_t> maxBytes);
void AppendPreviewItem(std::string& out, const TPreviewItem& item, std::optional<std::size_t> maxBytes);
// A description's levels and its learn tooltip shown together: its items go
// between these two, under its label (empty for a single description).
void AppendPreviewLevelsStart(std::string& out, std::string_view label);
void AppendPreviewLevelsEnd(std::string& out);
// The problems of the whole run (variables that replaced nothing), after its
// descriptions, under `label` ("Вся таблица").
void AppendPreviewRunProblems(std::string& out, std::string_view label,
                              std::span<const descr::TDescrProblem> problems);
std::string PreviewPageEnd();

}  // namespace cli
