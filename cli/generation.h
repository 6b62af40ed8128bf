// One description generated exactly as the window generates it, and, when
// asked, how many bytes the look-alike swap saves on it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "descr/description_generator.h"
#include "descr/variable_list.h"

namespace cli {

struct TGenerated {
    descr::TDescrResult Result;
    // Bytes the swap saved (with -x) or would save (without it).
    std::size_t LookAlikeSaving = 0;
};

// `text` is split into lines as the description box splits it.
TGenerated GenerateFromText(std::string_view text, const descr::TVariableList& variables, descr::TDescrOptions options,
                            bool measureSaving);

// The generator's last step on a text whose variables are applied: the
// look-alike swap when `swap` is set. With `measureSaving`, returns the bytes
// the swap saves (or would save without `swap`), swapping a copy; else 0.
std::size_t SwapLookAlikes(std::string& text, bool swap, bool measureSaving);

}  // namespace cli
