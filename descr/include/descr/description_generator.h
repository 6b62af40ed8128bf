// The description generator's two options: typed lines, variable entries and
// these in, the finished one-line description in the game's markup ("|n" for
// a line break) out (generation.h).
#pragma once

#include "descr/descr_result.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace descr {

struct TDescrOptions {
    bool ReplaceToN = false;   // put "|n" between consecutive lines
    bool ExtendDescr = false;  // swap Cyrillic letters for their Latin look-alikes
};

}  // namespace descr
