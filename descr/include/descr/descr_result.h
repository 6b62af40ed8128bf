// What a generation gives back, the limit on how far variables may grow the
// text, and the message that says the limit was met.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace descr {

// Variables may not grow the working text past this many bytes: a few entries
// such as a=aa would otherwise double it again and again until memory runs
// out. (Text the user typed is taken whole, however long.)
inline constexpr std::size_t kMaxDescrSize = 16 * 1024 * 1024;
inline constexpr std::string_view kMsgDescrTooLong = "Описание получается слишком длинным!";

// The finished text, or the message that stopped the generation.
struct TDescrResult {
    std::string Text;
    std::string_view Error;  // empty when the text is finished
    // When asked for: the bytes the look-alike swap saved, or would save
    // where it was not asked for.
    std::size_t LookAlikeSaving = 0;

    bool Ok() const { return Error.empty(); }
};

}  // namespace descr
