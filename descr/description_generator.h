// The description generator: typed lines, variable entries and two options in,
// the finished one-line description in the game's markup ("|n" for a line
// break) out.
#pragma once

#include <span>
#include <string_view>

#include "descr/descr_result.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace descr {

struct TDescrOptions {
    bool ReplaceToN = false;   // put "|n" between consecutive lines
    bool ExtendDescr = false;  // swap Cyrillic letters for their Latin look-alikes
};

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
