// The generator's second step, applying the variable entries, and how it goes
// about its work. Two ways give the same bytes: the plain pass, which searches
// the whole text once per entry, and the index (indexed/), which finds in one
// pass over the text where each name can occur and then rewrites only those
// chunks. ApplyVariables picks one; the tests and the fuzz target can pick
// for it.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "descr/descr_result.h"
#include "descr/name_search.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace descr {

class TApplyWatch;

enum class TApplyRoute {
    // The plain pass where the work is small or the index shows that most
    // names occur in most chunks; otherwise the index, handing over to the
    // plain pass if on the way the chunks it rewrites stop being few.
    Auto,
    Plain,
    // The index from the first entry to the last, whatever it shows.
    Indexed,
};

struct TApplyTuning {
    TApplyRoute Route = TApplyRoute::Auto;
    std::size_t ChunkSize = 256;  // bytes; at least 1
    std::size_t MaxSize = kMaxDescrSize;
    TSearchKind Search = TSearchKind::Fastest;
    // With Auto, below this much work (text bytes × entries) the plain pass
    // runs without building an index.
    std::size_t PlainBelow = std::size_t{16} << 20;
};

// Applies the entries in list order: each replaces every occurrence of its name
// by its value, searching left to right and never inside text its own value
// brought in. Fails with kMsgDescrTooLong when an entry would grow the text
// past kMaxDescrSize.
TDescrResult ApplyVariables(std::string text, const TVariableList& variables);
// The same for entries already split (SplitVariableEntry), for callers that
// apply one list to many texts.
TDescrResult ApplyVariables(std::string text, std::span<const TVariable> entries);

// What one call did.
struct TApplyTrace {
    bool Indexed = false;                  // the index was built and used
    std::optional<std::size_t> PlainFrom;  // the entry where the plain pass took over from it
    bool Stopped = false;                  // the watch stopped it (the error is then kMsgApplyStopped)
};

// With a watch (check/apply_watch.h), either way tells it what the check
// needs to know as it goes; the result is the same bytes.
TDescrResult ApplyVariablesWith(std::string text, const TVariableList& variables, const TApplyTuning& tuning,
                                TApplyTrace* trace = nullptr, TApplyWatch* watch = nullptr);
TDescrResult ApplyVariablesWith(std::string text, std::span<const TVariable> entries, const TApplyTuning& tuning,
                                TApplyTrace* trace = nullptr, TApplyWatch* watch = nullptr);

}  // namespace descr
