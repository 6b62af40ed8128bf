// The generator's three steps in order: join the lines, apply the variables,
// swap the look-alikes. The one place they are put together for one text; the
// rows of a table (row_generator.cpp) take the same steps over many at once.
#include "descr/description_generator.h"

#include "descr/apply_variables.h"
#include "descr/descr_lines.h"
#include "descr/look_alikes.h"

namespace descr {

TDescrResult GenerateDescription(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                                 TDescrOptions options, bool measureSaving) {
    auto result = ApplyVariables(JoinDescrLines(lines, options.ReplaceToN), entries);
    if (result.Ok()) result.LookAlikeSaving = SwapLookAlikes(result.Text, options.ExtendDescr, measureSaving);
    return result;
}

TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options, bool measureSaving) {
    return GenerateDescription(lines, variables.Split(), options, measureSaving);
}

}  // namespace descr
