// Replacing every occurrence of a variable's name in one left-to-right pass,
// by the rule the generator applies its entries by: each search goes on past
// the occurrence before, so that text a value brings in is never searched
// again.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "descr/name_search.h"

namespace descr {

enum class TReplaceOutcome { None, Replaced, TooLong };

// Writes `text` with every non-overlapping occurrence of `name` replaced by
// `value` into `out`, the search going on after each replaced occurrence, so
// text that `value` brought in is never searched again. Stops with TooLong,
// before building the rest, as soon as the result is certain to be longer than
// `maxSize` bytes while longer than `text`. With no occurrence `out` is left
// untouched and None comes back, sparing the copy. An empty name matches
// nothing.
TReplaceOutcome ReplaceAllOccurrences(std::string_view text, std::string_view name, std::string_view value,
                                      std::size_t maxSize, std::string& out, TSearchKind kind = TSearchKind::Fastest);

// The values of a replacement whose value may differ from one occurrence to
// the next (the rows of a table, each with its own cell).
class TOccurrenceValues {
public:
    // The value for the occurrence at `hit`, or nothing to leave it as it is.
    // Called for the occurrences from left to right; the text a view points to
    // must stay as it is until the replacement returns.
    virtual std::optional<std::string_view> ValueAt(std::size_t hit) = 0;

protected:
    ~TOccurrenceValues() = default;
};

// ReplaceAllOccurrences with each occurrence's value from `values`, by the
// same rule. Stops with TooLong as soon as the result, with the rest of `text`
// as it is, is longer than both `maxSize` and `text`. None when no occurrence
// was replaced; `out` then holds nothing of use.
TReplaceOutcome ReplaceEachOccurrence(std::string_view text, std::string_view name, TOccurrenceValues& values,
                                      std::size_t maxSize, std::string& out, TSearchKind kind = TSearchKind::Fastest);

}  // namespace descr
