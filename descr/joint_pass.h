// Applying a run of entries to a text in one pass, where that gives the bytes
// that applying them one by one gives (apply_variables.h): set up once for a
// table's run of fixed entries, which meets every group of its rows.
//
// One by one, each entry searches the text that the entries before it left;
// one pass finds the occurrences of every name in the text as it was. The two
// agree when
//   - no value holds a later entry's name, which the names and values tell
//     once, for the run;
//   - each occurrence has on either side a byte that is in no name (a space,
//     a full stop) or the text's end, which the pass sees as it goes. Such a
//     byte is never replaced, and no name runs across it: no two occurrences
//     overlap, so each entry takes every occurrence of its name, as it would
//     alone, and no later name can take in a byte of a value put in, so every
//     occurrence a later entry finds was in the text from the start.
// Where the text does not allow it, the pass gives up, and the entries are to
// be applied one by one.
//
// A run's values may also differ from one occurrence to the next (a table's
// columns, with a cell for each row): the pass then sees as it goes that no
// value holds a later name.
//
// With the check, the pass also reads the occurrences of the names whose turn
// the check watches (turn_check.h), as the check would read them at the
// entry's turn: it gives up where an earlier entry's occurrence is near
// enough to change what that reading sees.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "descr/variable_entry.h"

namespace descr {

// The values of a run whose values differ from one occurrence to the next.
class TJointValues {
public:
    // The value for `entry`'s occurrence at `at`, or nothing to leave it as it
    // is. Called for the occurrences from left to right; the text a view
    // points to must stay as it is until the pass returns.
    virtual std::optional<std::string_view> ValueAt(std::size_t entry, std::size_t at) = 0;

protected:
    ~TJointValues() = default;
};

class TJointPass {
public:
    // A pass for the run, where its names and values allow one. `looks`, by
    // entry: what the check watches at each entry's turn; empty without the
    // check. The entries' views must outlive the pass.
    static std::optional<TJointPass> For(std::span<const TVariable> entries, std::span<const unsigned char> looks);

    enum class TOutcome {
        None,      // no occurrence is replaced
        Replaced,  // `out` holds the text with the entries applied
        TooLong,   // one by one, an entry would grow the text past the limit
        Harmed,    // an occurrence the check watches harms its surroundings
        GaveUp,    // the entries are to be applied one by one
    };
    // The entries' own values, or with `values`, each occurrence's. Only
    // Replaced writes `out`, and sets found[entry] for each entry that
    // replaced an occurrence (found: one place for each entry).
    TOutcome Apply(std::string_view text, std::size_t maxSize, std::string& out, std::span<unsigned char> found,
                   TJointValues* values = nullptr);

private:
    struct THit {
        std::size_t At;
        std::uint32_t Entry;
        bool Replaced = false;
        std::string_view Value = {};
    };

    TJointPass(std::span<const TVariable> entries, std::span<const unsigned char> looks);
    template <class TOnCandidate>
    void ForEachCandidate(std::string_view text, TOnCandidate&& onCandidate) const;
    std::uint64_t KeyAt(const char* at, std::size_t room) const;
    std::size_t Bucket(std::uint64_t key) const;
    // The entry whose name occurs at `at`, npos for none, or GaveUp's mark
    // when two do.
    std::size_t EntryAt(std::string_view text, std::size_t at) const;
    bool FindHits(std::string_view text);
    bool SetApart(std::string_view text, std::size_t at, std::size_t end) const;
    bool TakeValues(TJointValues* values);
    TOutcome CheckGrowth(std::size_t textSize, std::size_t maxSize, bool valueEach) const;
    TOutcome ReadWatchedHits(std::string_view text) const;
    std::size_t EndOf(const THit& hit) const { return hit.At + entries_[hit.Entry].Name.size(); }

    std::span<const TVariable> entries_;
    std::vector<unsigned char> looks_;
    // Candidates: places where some name's first byte is. With a few first
    // bytes, they are compared sixteen places at a time.
    std::vector<char> firstBytes_;
    std::vector<unsigned char> startsName_;  // by byte
    std::vector<unsigned char> inName_;      // by byte: some name has it
    // The names by the key of their first keySize_ bytes, hashed into
    // buckets: bucket b holds byKey_[bucketStart_[b], bucketStart_[b + 1]).
    std::size_t keySize_ = 0;
    std::uint64_t keyMask_ = 0;
    unsigned bucketBits_ = 0;
    std::vector<std::uint32_t> bucketStart_;
    std::vector<std::uint32_t> byKey_;
    std::vector<std::uint64_t> keys_;  // by entry

    // Kept from text to text.
    std::vector<THit> hits_;
    std::vector<std::size_t> grows_, shrinks_;  // by entry: bytes its replacements add and take away
};

}  // namespace descr
