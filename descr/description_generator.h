// The description generator: typed lines, variable entries and two options in,
// the finished one-line description in the game's markup ("|n" for a line
// break) out.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace descr {

struct TDescrOptions {
    bool ReplaceToN = false;   // put "|n" between consecutive lines
    bool ExtendDescr = false;  // swap Cyrillic letters for their Latin look-alikes
};

// Variables may not grow the working text past this many bytes: a few entries
// such as a=aa would otherwise double it again and again until memory runs
// out. (Text the user typed is taken whole, however long.)
inline constexpr std::size_t kMaxDescrSize = 16 * 1024 * 1024;
inline constexpr std::string_view kMsgDescrTooLong = "Описание получается слишком длинным!";

// The finished text, or the message that stopped the generation.
struct TDescrResult {
    std::string Text;
    std::string_view Error;  // empty when the text is finished

    bool Ok() const { return Error.empty(); }
};

// Appends the lines one after another, with "|n" between consecutive lines
// when `replaceToN` is set and with nothing at all between them otherwise.
std::string JoinDescrLines(std::span<const std::string_view> lines, bool replaceToN);
// The same join appended to `out`.
void AppendDescrLines(std::string& out, std::span<const std::string_view> lines, bool replaceToN);

// Applies the entries in list order: each replaces every occurrence of its name
// by its value, searching left to right and never inside text its own value
// brought in. Fails with kMsgDescrTooLong when an entry would grow the text
// past kMaxDescrSize.
TDescrResult ApplyVariables(std::string text, const TVariableList& variables);
// The same for entries already split (SplitVariableEntry), for callers that
// apply one list to many texts.
TDescrResult ApplyVariables(std::string text, std::span<const TVariable> entries);

// Replaces each of the 17 Cyrillic letters that have a Latin look-alike by that
// Latin letter; every other character passes unchanged.
std::string ReplaceLookAlikes(std::string_view text);

TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options);

}  // namespace descr
