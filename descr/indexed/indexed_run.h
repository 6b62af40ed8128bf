// The state of one indexed application of a variable list: the chunked text,
// the name automaton and, for each name, the chunks where it can start.
//
// The invariant: every occurrence of a name that a later entry still has to
// replace starts in a chunk listed for that name. The first pass over the
// text makes it hold exactly; after an entry has rewritten its chunks, every
// new occurrence touches a value it put in, so scanning the surroundings of
// each inserted value (as far as the longest name reaches) keeps it. A listed
// chunk where the name no longer occurs only costs a search.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "descr/apply_variables.h"
#include "descr/check/apply_watch.h"
#include "descr/indexed/chunked_text.h"
#include "descr/indexed/name_automaton.h"
#include "descr/indexed/name_table.h"
#include "descr/name_search.h"
#include "descr/variable_entry.h"

namespace descr {

// What the index's work costs, in units of one byte searched by the plain
// pass (measured, roughly), for the guard and the hand-over.
namespace index_cost {
inline constexpr double kEntry = 64;          // the plain pass setting out for one entry
inline constexpr double kChunkVisit = 32;     // setting out to search one chunk
inline constexpr double kChunkByte = 1;       // searching or rewriting one byte of a chunk
inline constexpr double kAutomatonByte = 12;  // one byte through the name automaton
}  // namespace index_cost

class TIndexedRun {
public:
    // With a watch, it is told before each entry which of the names it
    // watches for are in the text, and after it whether its name was.
    TIndexedRun(std::span<const TVariable> entries, const TApplyTuning& tuning, TApplyWatch* watch);

    // Builds the index over `text`, which it then takes. Guarded (with Auto),
    // gives up (leaving `text` alone) where the index would take too much
    // memory or promises to save too little: most names in most chunks.
    bool Index(std::string& text);
    // Applies the entries from the first; guarded, stops after the entry
    // where the work spent passes what the plain pass would have spent on
    // the entries so far, plus the share of the whole plain pass that the
    // guard left over, and says where it stopped.
    enum class TStop { Done, TooLong, HandedOver, Stopped };
    TStop Run(std::size_t& nextEntry);
    std::string TakeText() { return text_->Join(); }

private:
    bool Guarded() const { return tuning_.Route == TApplyRoute::Auto; }
    // Fills postings_ from one pass over the text; false as soon as the
    // estimated cost passes `maxEstimate` (unless it is negative) or the lists
    // grow past `maxPostings`.
    bool ListWhereNamesStart(std::string_view text, std::size_t chunkSize, double maxEstimate, std::size_t maxPostings);
    bool ApplyEntry(std::size_t entry, std::uint32_t name);
    std::vector<std::uint32_t>& SortedPostings(std::uint32_t name);
    bool WatchBefore(std::size_t entry);
    bool ShowTurn(std::size_t entry);
    bool Occurs(std::string_view name, std::size_t entry);
    bool FindInChunk(std::uint32_t chunk, std::string_view name, TNameFinder& finder);
    void RewriteChunk(std::uint32_t chunk, std::string_view name, std::string_view value);
    void ScanEdges(std::size_t entry, std::string_view value);
    void ScanRegion(std::size_t entry, TChunkPos from, TChunkPos to, std::size_t first, std::size_t last,
                    std::size_t valueSize, bool longValue);
    void AddPosting(std::uint32_t name, std::size_t chunk, std::size_t entry);

    std::span<const TVariable> entries_;
    const TApplyTuning& tuning_;
    TApplyWatch* watch_;
    TNameTable names_;
    std::optional<TNameAutomaton> automaton_;
    std::optional<TChunkedText> text_;
    std::vector<std::vector<std::uint32_t>> postings_;  // for each name, chunks where it can start
    std::vector<unsigned char> unsorted_;               // postings_ out of order or with repeats

    // Work spent so far, in units of one byte searched by the plain pass.
    double work_ = 0;

    // Scratch space, kept from entry to entry.
    std::vector<std::uint32_t> candidates_;
    std::vector<std::size_t> hits_;
    std::size_t crossing_ = 0;           // where an occurrence running into the next chunks starts, or npos
    bool entryFound_ = false;            // the current entry's name was in the text
    std::vector<TChunkPos> placements_;  // where the current entry put its value
    std::string window_;
    std::string whole_;  // the text put together for the watch
    std::string rewritten_;
    std::string gathered_;
    std::vector<TGatheredPiece> pieces_;
    struct TSpan {
        std::ptrdiff_t Start, End;
    };
    std::vector<TSpan> spans_;           // where the value is in the gathered bytes
    std::vector<std::uint32_t> inside_;  // names occurring wholly inside the value
};

}  // namespace descr
