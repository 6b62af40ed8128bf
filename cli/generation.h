// One description generated exactly as the window generates it, and, when
// asked, how many bytes the look-alike swap saves on it.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "descr/description_generator.h"
#include "descr/variable_list.h"

namespace cli {

struct TGenerated {
    descr::TDescrResult Result;
    // Bytes the swap saved (with -x) or would save (without it).
    std::size_t LookAlikeSaving = 0;
};

// `text` is split into lines as the description box splits it. Measuring the
// saving generates a second time with the other swap setting.
TGenerated GenerateFromText(std::string_view text, const descr::TVariableList& variables, descr::TDescrOptions options,
                            bool measureSaving);
// The same for lines already split.
TGenerated GenerateFromLines(std::span<const std::string_view> lines, const descr::TVariableList& variables,
                             descr::TDescrOptions options, bool measureSaving);

}  // namespace cli
