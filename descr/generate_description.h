// The generator's three steps for one text, without the check: what
// Generate (generation.h) runs when the check is not asked for, and what the
// rows of a table fall back on one by one.
#pragma once

#include "descr/inside_only.h"

#include <span>
#include <string_view>

#include "descr/descr_result.h"
#include "descr/description_generator.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace descr {

// The generator's three steps in order: joins the lines (JoinDescrLines),
// applies the entries in list order, each replacing every occurrence of its
// name from left to right and never inside text its own value brought in, and
// swaps the look-alikes when asked. Fails with kMsgDescrTooLong when an entry
// would grow the text past kMaxDescrSize. With `measureSaving`, the result
// says how many bytes the swap saved or would save.
TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options, bool measureSaving = false);
// The same for entries already split (SplitVariableEntry).
TDescrResult GenerateDescription(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                                 TDescrOptions options, bool measureSaving = false);

}  // namespace descr
