// The generator's three steps in order: join the lines, apply the variables,
// swap the look-alikes.
#include "descr/description_generator.h"

#include <utility>

#include "descr/apply_variables.h"
#include "descr/descr_lines.h"
#include "descr/look_alikes.h"

namespace descr {

TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options) {
    auto applied = ApplyVariables(JoinDescrLines(lines, options.ReplaceToN), variables);
    if (applied.Ok() && options.ExtendDescr) ReplaceLookAlikesInPlace(applied.Text);
    return applied;
}

}  // namespace descr
