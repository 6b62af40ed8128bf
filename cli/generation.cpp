// Generating one description through the core.
#include "cli/generation.h"

#include "descr/descr_lines.h"
#include "descr/look_alikes.h"

namespace cli {

TGenerated GenerateFromText(std::string_view text, const descr::TVariableList& variables, descr::TDescrOptions options,
                            bool measureSaving) {
    // The swap is the generator's last step, so it is left to SwapLookAlikes,
    // which measures the saving without generating a second time.
    descr::TDescrOptions withoutSwap = options;
    withoutSwap.ExtendDescr = false;
    TGenerated generated{descr::GenerateDescription(descr::SplitDescrText(text), variables, withoutSwap)};
    if (generated.Result.Ok()) {
        generated.LookAlikeSaving = SwapLookAlikes(generated.Result.Text, options.ExtendDescr, measureSaving);
    }
    return generated;
}

std::size_t SwapLookAlikes(std::string& text, bool swap, bool measureSaving) {
    if (!measureSaving) {
        if (swap) descr::ReplaceLookAlikesInPlace(text);
        return 0;
    }
    std::string swapped = text;
    descr::ReplaceLookAlikesInPlace(swapped);
    const std::size_t saving = text.size() - swapped.size();
    if (swap) text.swap(swapped);
    return saving;
}

}  // namespace cli
