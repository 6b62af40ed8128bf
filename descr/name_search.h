// Finding a variable's name in a text, for the replacing pass
// (replace_pass.h) and the index's chunks.
//
// The search compares sixteen places at a time against the name's first and
// last bytes where the processor can (SSE2), and skips ahead by Horspool's rule
// elsewhere; either way with a budget of work. Text built to defeat the
// filter (long runs of one letter, say) uses up the budget, and the rest of the
// pass switches to Knuth-Morris-Pratt, so a pass is never worse than linear in
// the text's length.
#pragma once

#include "descr/inside_only.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace descr {

// Portable: Horspool and KMP only, as on a processor without SSE2, so that
// the tests can run that search on any machine.
enum class TSearchKind { Fastest, Portable };

class TNameFinder {
public:
    // `name` must not be empty and must outlive the finder.
    explicit TNameFinder(std::string_view name, TSearchKind kind = TSearchKind::Fastest);

    // Where the first occurrence of the name at or after `from` begins, or
    // std::string_view::npos. Calls for one pass must go forward through the
    // same text.
    std::size_t Next(std::string_view text, std::size_t from);
    // Starts a pass over another text, with a fresh budget of work.
    void Restart() {
        work_ = 0;
        linear_ = false;
    }

private:
    std::size_t NextHorspool(std::string_view text, std::size_t from);
    std::size_t NextFiltered(std::string_view text, std::size_t from);
    std::size_t NextFilteredAvx2(std::string_view text, std::size_t from);
    bool CheckCandidates(std::string_view text, std::size_t at, std::uint64_t places, std::size_t& found);
    std::size_t NextKmp(std::string_view text, std::size_t from);

    std::string_view name_;
    // Horspool's shifts, filled only where that search runs: most finders
    // take the SSE2 filter and never read them.
    std::array<std::size_t, 256> skip_;
    std::size_t probe_ = 0;            // where the filter looks besides the first byte
    std::vector<std::size_t> border_;  // KMP table, built on first need
    std::size_t work_ = 0;
    bool linear_ = false;
    bool portable_ = false;  // Horspool rather than the SSE2 filter
    bool avx2_ = false;      // the filter 32 bytes at a time
};

}  // namespace descr
