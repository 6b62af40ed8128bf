// Generating one description through the core.
#include "cli/generation.h"

#include "descr/descr_lines.h"

namespace cli {

TGenerated GenerateFromText(std::string_view text, const descr::TVariableList& variables, descr::TDescrOptions options,
                            bool measureSaving) {
    return GenerateFromLines(descr::SplitDescrText(text), variables, options, measureSaving);
}

TGenerated GenerateFromLines(std::span<const std::string_view> lines, const descr::TVariableList& variables,
                             descr::TDescrOptions options, bool measureSaving) {
    TGenerated generated{descr::GenerateDescription(lines, variables, options)};
    if (measureSaving && generated.Result.Ok()) {
        descr::TDescrOptions other = options;
        other.ExtendDescr = !options.ExtendDescr;
        const auto otherResult = descr::GenerateDescription(lines, variables, other);
        const std::size_t plain = options.ExtendDescr ? otherResult.Text.size() : generated.Result.Text.size();
        const std::size_t swapped = options.ExtendDescr ? generated.Result.Text.size() : otherResult.Text.size();
        generated.LookAlikeSaving = plain - swapped;
    }
    return generated;
}

}  // namespace cli
