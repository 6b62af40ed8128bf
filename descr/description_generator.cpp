// The generator's three steps in order: join the lines, apply the variables,
// swap the look-alikes.
#include "descr/description_generator.h"

#include <utility>

#include "descr/apply_variables.h"
#include "descr/look_alikes.h"

namespace descr {

void AppendDescrLines(std::string& out, std::span<const std::string_view> lines, bool replaceToN) {
    constexpr std::string_view kLineTag = "|n";
    std::size_t size = out.size();
    for (const auto line : lines) size += line.size() + kLineTag.size();
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out.append(lines[i]);
        if (replaceToN && i + 1 < lines.size()) out.append(kLineTag);
    }
}

std::string JoinDescrLines(std::span<const std::string_view> lines, bool replaceToN) {
    std::string joined;
    AppendDescrLines(joined, lines, replaceToN);
    return joined;
}

TDescrResult ApplyVariables(std::string text, const TVariableList& variables) {
    return ApplyVariablesTuned(std::move(text), variables, TApplyTuning{});
}

TDescrResult ApplyVariables(std::string text, std::span<const TVariable> entries) {
    return ApplyVariablesTuned(std::move(text), entries, TApplyTuning{});
}

TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options) {
    auto applied = ApplyVariables(JoinDescrLines(lines, options.ReplaceToN), variables);
    if (applied.Ok() && options.ExtendDescr) ReplaceLookAlikesInPlace(applied.Text);
    return applied;
}

}  // namespace descr
