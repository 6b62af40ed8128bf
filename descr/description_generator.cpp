// The generator's three steps in order: join the lines, apply the variables,
// swap the look-alikes. The one place they are put together for one text; the
// rows of a table (row_generator.cpp) take the same steps over many at once.
#include "descr/generate_description.h"

#include "descr/apply_variables.h"
#include "descr/check/apply_watch.h"
#include "descr/descr_lines.h"
#include "descr/look_alikes.h"

namespace descr {

namespace {

TDescrResult Generate(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                      TDescrOptions options, bool measureSaving, TApplyWatch* watch) {
    auto result =
        ApplyVariablesWith(JoinDescrLines(lines, options.ReplaceToN), entries, TApplyTuning{}, nullptr, watch);
    if (!result.Ok()) return result;
    if (watch != nullptr) watch->OnAllApplied(result.Text);
    result.LookAlikeSaving = SwapLookAlikes(result.Text, options.ExtendDescr, measureSaving);
    return result;
}

}  // namespace

TDescrResult GenerateDescription(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                                 TDescrOptions options, bool measureSaving) {
    return Generate(lines, entries, options, measureSaving, nullptr);
}

TDescrResult GenerateWatchedDescription(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                                        TDescrOptions options, bool measureSaving, TApplyWatch& watch) {
    return Generate(lines, entries, options, measureSaving, &watch);
}

TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options, bool measureSaving) {
    return GenerateDescription(lines, variables.Split(), options, measureSaving);
}

}  // namespace descr
