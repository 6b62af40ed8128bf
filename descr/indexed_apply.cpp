// The indexed way: building the index, the guard that keeps it where it pays,
// and the loop over the entries.
#include "descr/indexed_apply.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "descr/indexed_applier.h"

namespace descr {

namespace {

// The index is used only when it promises to cost at most this part of the
// plain pass.
constexpr double kGuardShare = 0.25;
// The automaton and the lists of chunks together may take this many times the
// input (the text and the entries).
constexpr std::size_t kIndexMemoryFactor = 2;
constexpr std::size_t kBytesPerTrieNode = 17;
// The text goes through the automaton in slices, so that the guard can stop
// the first pass early.
constexpr std::size_t kSlice = 16 * 1024;

}  // namespace

TIndexedApplier::TIndexedApplier(std::span<const TVariable> entries, const TApplyTuning& tuning)
    : entries_(entries), tuning_(tuning), names_(MakeNameTable(entries)) {}

bool TIndexedApplier::Index(std::string& text, bool guarded) {
    const std::size_t chunkSize = std::max<std::size_t>(tuning_.ChunkSize, 1);
    const std::size_t chunks = (text.size() + chunkSize - 1) / chunkSize;
    if (chunks >= std::numeric_limits<std::uint32_t>::max() || names_.NameBytes >= TNameAutomaton::kMaxNameBytes)
        return false;
    double plain = 0;
    std::size_t inputBytes = text.size();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        inputBytes += entries_[i].Name.size() + entries_[i].Value.size() + 1;
        if (names_.EntryName[i] != TNameTable::kNoName) plain += static_cast<double>(text.size()) + index_cost::kEntry;
    }
    if (guarded && names_.NameBytes * kBytesPerTrieNode > kIndexMemoryFactor * inputBytes) return false;

    automaton_.emplace(names_.Names);
    postings_.assign(names_.Names.size(), {});
    unsorted_.assign(names_.Names.size(), 0);
    // Searching a listed chunk and rewriting it.
    const double chunkCost = index_cost::kChunkVisit + 2 * index_cost::kChunkByte * static_cast<double>(chunkSize);
    const std::size_t maxPostings = kIndexMemoryFactor * inputBytes / sizeof(std::uint32_t);
    double estimate = 0;
    std::size_t postings = 0;
    std::uint32_t state = 0;
    for (std::size_t from = 0; from < text.size(); from += kSlice) {
        const std::string_view slice = std::string_view(text).substr(from, kSlice);
        state = automaton_->Scan(slice, state, [&](std::uint32_t name, std::size_t end) {
            const auto chunk = static_cast<std::uint32_t>((from + end - automaton_->NameSize(name)) / chunkSize);
            auto& list = postings_[name];
            if (!list.empty() && list.back() == chunk) return;
            list.push_back(chunk);
            ++postings;
            estimate += chunkCost * names_.Uses[name];
        });
        if (guarded && (estimate > kGuardShare * plain || postings > maxPostings)) {
            postings_.clear();
            automaton_.reset();
            return false;
        }
    }
    // The guard's own share of the plain pass is what the index may spend
    // beyond its estimate before it hands over.
    work_ = -kGuardShare * plain;
    text_.emplace(std::move(text), chunkSize);
    return true;
}

TIndexedApplier::TStop TIndexedApplier::Run(bool guarded, std::size_t& nextEntry) {
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        const std::uint32_t name = names_.EntryName[entry];
        if (name == TNameTable::kNoName) continue;
        plainWork_ += static_cast<double>(text_->Size()) + index_cost::kEntry;
        if (postings_[name].empty()) continue;
        if (!ApplyEntry(entry, name)) return TStop::TooLong;
        ScanEdges(entry, entries_[entry].Value);
        if (guarded && work_ > plainWork_ && entry + 1 < entries_.size()) {
            nextEntry = entry + 1;
            return TStop::HandedOver;
        }
    }
    return TStop::Done;
}

void TIndexedApplier::AddPosting(std::uint32_t name, std::size_t chunk, std::size_t entry) {
    if (names_.LastEntry[name] <= entry) return;  // no later entry looks for it
    auto& list = postings_[name];
    const auto id = static_cast<std::uint32_t>(chunk);
    if (!list.empty()) {
        if (list.back() == id) return;
        if (list.back() > id) unsorted_[name] = 1;
    }
    list.push_back(id);
}

TIndexedResult ApplyIndexed(std::string text, std::span<const TVariable> entries, const TApplyTuning& tuning) {
    const bool guarded = tuning.Route == TApplyRoute::Auto;
    TIndexedApplier applier(entries, tuning);
    if (!applier.Index(text, guarded)) return {TIndexedOutcome::Unfit, std::move(text), 0};
    std::size_t next = 0;
    switch (applier.Run(guarded, next)) {
        case TIndexedApplier::TStop::TooLong:
            return {TIndexedOutcome::TooLong, {}, 0};
        case TIndexedApplier::TStop::HandedOver:
            return {TIndexedOutcome::HandedOver, applier.TakeText(), next};
        case TIndexedApplier::TStop::Done:
            break;
    }
    return {TIndexedOutcome::Done, applier.TakeText(), 0};
}

}  // namespace descr
