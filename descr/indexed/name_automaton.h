// An Aho-Corasick automaton over a set of variable names: one pass over a text
// reports every occurrence of every name, overlapping ones included, in time
// linear in the text plus the occurrences reported.
#pragma once

#include "descr/inside_only.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace descr {

class TNameAutomaton {
public:
    static constexpr std::size_t kMaxNameBytes = 0x7FFFFFFF;

    // `names` are distinct, not empty and sorted in byte order, and have
    // fewer than kMaxNameBytes bytes together; a name's id is its index there.
    explicit TNameAutomaton(std::span<const std::string_view> names);

    std::size_t NameSize(std::uint32_t id) const { return nameSizes_[id]; }
    std::size_t MaxNameSize() const { return maxNameSize_; }

    // Feeds `text` to the automaton, starting in `state` (0 at the start of a
    // text). For each occurrence of a name that ends in `text`, in the order
    // of their ends, calls onMatch(id, end), `end` being the offset in `text`
    // just past the occurrence; with state 0 every reported occurrence lies
    // wholly in `text`. Returns the state to go on with in the next piece.
    template <class TOnMatch>
    std::uint32_t Scan(std::string_view text, std::uint32_t state, TOnMatch&& onMatch) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            state = Step(state, static_cast<unsigned char>(text[i]));
            if ((state & kReports) != 0) Report(state, i + 1, onMatch);
        }
        return state;
    }

    // Scan over two texts at once, step by step: each step waits for the one
    // before it, so two independent texts go through in about the time of one.
    template <class TOnFirst, class TOnSecond>
    void ScanTwo(std::string_view first, std::uint32_t& firstState, TOnFirst&& onFirst, std::string_view second,
                 std::uint32_t& secondState, TOnSecond&& onSecond) const {
        const std::size_t both = std::min(first.size(), second.size());
        std::uint32_t a = firstState, b = secondState;
        for (std::size_t i = 0; i < both; ++i) {
            a = Step(a, static_cast<unsigned char>(first[i]));
            b = Step(b, static_cast<unsigned char>(second[i]));
            if (((a | b) & kReports) == 0) continue;
            if ((a & kReports) != 0) Report(a, i + 1, onFirst);
            if ((b & kReports) != 0) Report(b, i + 1, onSecond);
        }
        firstState = Scan(first.substr(both), a, [&](std::uint32_t id, std::size_t end) { onFirst(id, both + end); });
        secondState =
            Scan(second.substr(both), b, [&](std::uint32_t id, std::size_t end) { onSecond(id, both + end); });
    }

private:
    // Set in a state as Step returns it when a name ends there, so that the
    // common step, where none does, takes one lookup.
    static constexpr std::uint32_t kReports = 0x80000000u;

    std::uint32_t Step(std::uint32_t state, unsigned char byte) const {
        state &= ~kReports;
        for (;;) {
            if (state < denseStates_) return dense_[(std::size_t{state} << classBits_) | byteClass_[byte]];
            const std::uint32_t next = Child(state, byte);
            if (next != 0) return report_[next] != 0 ? next | kReports : next;
            state = fail_[state];
        }
    }
    template <class TOnMatch>
    void Report(std::uint32_t state, std::size_t end, TOnMatch& onMatch) const {
        for (std::uint32_t node = report_[state & ~kReports]; node != 0; node = report_[fail_[node]])
            onMatch(static_cast<std::uint32_t>(names_[node]), end);
    }
    std::uint32_t Child(std::uint32_t state, unsigned char byte) const;
    struct TTrie;
    static TTrie BuildTrie(std::span<const std::string_view> names);
    void LayOut(const TTrie& trie);
    std::vector<std::uint32_t> Link();  // gives each node's depth
    void FillRows(const std::vector<std::uint32_t>& depth);

    // Nodes of the trie in breadth-first order, so that the children of a
    // node are consecutive: [childBegin_[s], childBegin_[s + 1]).
    std::vector<unsigned char> label_;       // the byte on the edge into the node
    std::vector<std::uint32_t> childBegin_;  // one more than the nodes
    std::vector<std::uint32_t> fail_;        // longest proper suffix that is a node
    std::vector<std::int32_t> names_;        // the name that ends here, or -1
    std::vector<std::uint32_t> report_;      // this node or the nearest suffix where a name ends, or 0
    // Full transition rows for the shallow nodes (root first), where a text
    // spends most of its steps; each target carries kReports. A row has a
    // place for each class of bytes (all bytes in no name make class 0, each
    // other byte a class of its own), so that the rows are short and the hot
    // ones stay in the cache.
    std::array<unsigned char, 256> byteClass_{};
    unsigned classBits_ = 0;
    std::vector<std::uint32_t> dense_;
    std::uint32_t denseStates_ = 0;
    std::vector<std::uint32_t> nameSizes_;
    std::size_t maxNameSize_ = 0;
};

}  // namespace descr
