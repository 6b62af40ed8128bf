// The indexed way: building the index, the guard that keeps it where it pays,
// and the loop over the entries.
#include "descr/indexed/indexed_apply.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "descr/indexed/indexed_run.h"

namespace descr {

namespace {

// The index is used only when it promises to cost at most this part of the
// plain pass.
constexpr double kGuardShare = 0.25;
// The automaton and the lists of chunks together may take this many times the
// input (the text and the entries).
constexpr std::size_t kIndexMemoryFactor = 2;
constexpr std::size_t kBytesPerTrieNode = 17;
// The first pass goes through the text in slices of this size, so that the
// guard can stop it early.
constexpr std::size_t kSlice = 16 * 1024;

}  // namespace

TIndexedRun::TIndexedRun(std::span<const TVariable> entries, const TApplyTuning& tuning, TApplyWatch* watch)
    : entries_(entries), tuning_(tuning), watch_(watch), names_(MakeNameTable(entries)) {}

bool TIndexedRun::Index(std::string& text) {
    const bool guarded = Guarded();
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
    if (!ListWhereNamesStart(text, chunkSize, guarded ? kGuardShare * plain : -1,
                             kIndexMemoryFactor * inputBytes / sizeof(std::uint32_t)))
        return false;
    // The guard's own share of the plain pass is what the index may spend
    // beyond its estimate before it hands over.
    work_ = -kGuardShare * plain;
    text_.emplace(std::move(text), chunkSize);
    return true;
}

// The text goes through the automaton as two halves at once (the second from
// the longest name's reach before the middle, keeping only what ends past it),
// in slices, so that the guard can stop early. The second half's chunks are
// listed after the first's, keeping each name's list in order.
bool TIndexedRun::ListWhereNamesStart(std::string_view text, std::size_t chunkSize, double maxEstimate,
                                      std::size_t maxPostings) {
    // Searching a listed chunk and rewriting it.
    const double chunkCost = index_cost::kChunkVisit + 2 * index_cost::kChunkByte * static_cast<double>(chunkSize);
    double estimate = 0;
    std::size_t postings = 0;
    const auto list = [&](std::uint32_t name, std::size_t start, std::vector<std::uint32_t>& into) {
        const auto chunk = static_cast<std::uint32_t>(start / chunkSize);
        if (!into.empty() && into.back() == chunk) return;
        into.push_back(chunk);
        ++postings;
        estimate += chunkCost * names_.Uses[name];
    };
    const std::size_t middle = text.size() / 2;
    const std::size_t reach = automaton_->MaxNameSize() - 1;
    const bool halves = text.size() >= 2 * kSlice && reach < middle;
    const std::size_t firstEnd = halves ? middle : text.size();
    const std::size_t secondStart = halves ? middle - reach : text.size();
    std::vector<std::uint32_t> lastInSecond(halves ? names_.Names.size() : 0);  // its last chunk listed + 1
    std::vector<std::pair<std::uint32_t, std::uint32_t>> second;                // (name, chunk)
    std::uint32_t firstState = 0, secondState = 0;
    for (std::size_t a = 0, b = secondStart; a < firstEnd || b < text.size(); a += kSlice, b += kSlice) {
        const std::size_t firstFrom = std::min(a, firstEnd);
        const std::string_view firstSlice = text.substr(firstFrom, std::min(kSlice, firstEnd - firstFrom));
        const std::string_view secondSlice = text.substr(std::min(b, text.size()), kSlice);
        automaton_->ScanTwo(
            firstSlice, firstState,
            [&](std::uint32_t name, std::size_t end) {
                list(name, a + end - automaton_->NameSize(name), postings_[name]);
            },
            secondSlice, secondState,
            [&](std::uint32_t name, std::size_t end) {
                if (b + end <= middle) return;  // the first half's
                const auto chunk = static_cast<std::uint32_t>((b + end - automaton_->NameSize(name)) / chunkSize);
                if (lastInSecond[name] == chunk + 1) return;
                lastInSecond[name] = chunk + 1;
                second.emplace_back(name, chunk);
                ++postings;
                estimate += chunkCost * names_.Uses[name];
            });
        if (maxEstimate >= 0 && (estimate > maxEstimate || postings > maxPostings)) return false;
    }
    for (const auto& [name, chunk] : second) {
        auto& into = postings_[name];
        if (into.empty() || into.back() != chunk) into.push_back(chunk);
    }
    return true;
}

TIndexedRun::TStop TIndexedRun::Run(std::size_t& nextEntry) {
    double plainWork = 0;  // what the plain pass would have spent so far
    const auto applied = [&](std::size_t entry, bool found) {
        if (watch_ != nullptr) watch_->OnApplied(entry, found);
    };
    for (std::size_t entry = 0; entry < entries_.size(); ++entry) {
        if (watch_ != nullptr && !WatchBefore(entry)) return TStop::Stopped;
        const std::uint32_t name = names_.EntryName[entry];
        if (name == TNameTable::kNoName) {
            applied(entry, false);
            continue;
        }
        plainWork += static_cast<double>(text_->Size()) + index_cost::kEntry;
        if (postings_[name].empty()) {
            applied(entry, false);
            continue;
        }
        if (watch_ != nullptr && watch_->WatchesTurn(entry) && !ShowTurn(entry)) return TStop::Stopped;
        if (!ApplyEntry(entry, name)) return TStop::TooLong;
        ScanEdges(entry, entries_[entry].Value);
        applied(entry, entryFound_);
        if (Guarded() && work_ > plainWork && entry + 1 < entries_.size()) {
            nextEntry = entry + 1;
            return TStop::HandedOver;
        }
    }
    return TStop::Done;
}

void TIndexedRun::AddPosting(std::uint32_t name, std::size_t chunk, std::size_t entry) {
    if (names_.LastEntry[name] <= entry) return;  // no later entry looks for it
    auto& list = postings_[name];
    const auto id = static_cast<std::uint32_t>(chunk);
    if (!list.empty()) {
        if (list.back() == id) return;
        if (list.back() > id) unsorted_[name] = 1;
    }
    list.push_back(id);
}

TIndexedResult ApplyIndexed(std::string text, std::span<const TVariable> entries, const TApplyTuning& tuning,
                            TApplyWatch* watch) {
    TIndexedRun applier(entries, tuning, watch);
    if (!applier.Index(text)) return {TIndexedOutcome::Unfit, std::move(text), 0};
    std::size_t next = 0;
    switch (applier.Run(next)) {
        case TIndexedRun::TStop::TooLong:
            return {TIndexedOutcome::TooLong, {}, 0};
        case TIndexedRun::TStop::Stopped:
            return {TIndexedOutcome::Stopped, {}, 0};
        case TIndexedRun::TStop::HandedOver:
            return {TIndexedOutcome::HandedOver, applier.TakeText(), next};
        case TIndexedRun::TStop::Done:
            break;
    }
    return {TIndexedOutcome::Done, applier.TakeText(), 0};
}

}  // namespace descr
