// After an entry has put its value in: finding the occurrences of later names
// that the value made, so that their chunks are listed.
//
// A new occurrence touches an inserted value: it overlaps it, or, for an
// empty value, spans the place where the name was. So it lies within the
// longest name's length, less one, of the value. The stretches around the
// values are merged where they meet and each goes through the automaton once.
// A value much longer than the longest name is not scanned again for each
// copy: the names wholly inside it are found once, and only the stretches
// around its two ends are scanned.
#include <algorithm>

#include "descr/indexed/indexed_run.h"

namespace descr {

void TIndexedRun::ScanEdges(std::size_t entry, std::string_view value) {
    if (placements_.empty()) return;
    const std::size_t reach = automaton_->MaxNameSize() - 1;
    const bool longValue = value.size() > 2 * automaton_->MaxNameSize();

    TChunkPos from, to;
    std::size_t first = 0, last = 0;
    bool open = false;
    const auto add = [&](std::size_t placement, TChunkPos start, TChunkPos end) {
        const TChunkPos segmentFrom = text_->Back(start, reach);
        const TChunkPos segmentTo = text_->Forward(end, reach);
        if (open && segmentFrom <= to) {
            if (to <= segmentTo) to = segmentTo;
        } else {
            if (open) ScanRegion(entry, from, to, first, last, value.size(), longValue);
            from = segmentFrom;
            to = segmentTo;
            first = placement;
            open = true;
        }
        last = placement;
    };
    for (std::size_t i = 0; i < placements_.size(); ++i) {
        const TChunkPos start = placements_[i];
        const TChunkPos end{start.Chunk, start.Offset + value.size()};
        if (longValue) {
            add(i, start, start);
            add(i, end, end);
        } else {
            add(i, start, end);
        }
    }
    ScanRegion(entry, from, to, first, last, value.size(), longValue);

    if (!longValue) return;
    inside_.clear();
    automaton_->Scan(value, 0, [&](std::uint32_t name, std::size_t) {
        if (names_.LastEntry[name] > entry) inside_.push_back(name);
    });
    work_ += index_cost::kAutomatonByte * static_cast<double>(value.size());
    for (const TChunkPos placement : placements_)
        for (const std::uint32_t name : inside_) AddPosting(name, placement.Chunk, entry);
}

// Scans the stretch from `from` to `to`, around placements first..last, and
// lists the chunk of each occurrence there that touches one of their values
// (for a long value: that runs over one of its ends).
void TIndexedRun::ScanRegion(std::size_t entry, TChunkPos from, TChunkPos to, std::size_t first, std::size_t last,
                             std::size_t valueSize, bool longValue) {
    gathered_.clear();
    pieces_.clear();
    text_->Gather(from, to, gathered_, pieces_);
    if (gathered_.empty()) return;
    work_ += index_cost::kAutomatonByte * static_cast<double>(gathered_.size());

    // The placements' values in the gathered bytes; a long value's start may
    // lie before them. Each chunk gave at most one piece.
    spans_.clear();
    std::size_t piece = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const TChunkPos place = placements_[i];
        while (piece < pieces_.size() && pieces_[piece].Chunk < place.Chunk) ++piece;
        auto at = static_cast<std::ptrdiff_t>(gathered_.size());
        if (piece < pieces_.size()) {
            const TGatheredPiece& found = pieces_[piece];
            at = static_cast<std::ptrdiff_t>(found.At);
            if (found.Chunk == place.Chunk)
                at += static_cast<std::ptrdiff_t>(place.Offset) - static_cast<std::ptrdiff_t>(found.Offset);
        }
        spans_.push_back({at, at + static_cast<std::ptrdiff_t>(valueSize)});
    }

    automaton_->Scan(gathered_, 0, [&](std::uint32_t name, std::size_t endAt) {
        if (names_.LastEntry[name] <= entry) return;
        const std::size_t startAt = endAt - automaton_->NameSize(name);
        const auto start = static_cast<std::ptrdiff_t>(startAt), end = static_cast<std::ptrdiff_t>(endAt);
        // The placements from the first that ends after the occurrence starts.
        auto span =
            std::partition_point(spans_.begin(), spans_.end(), [&](const TSpan& value) { return value.End <= start; });
        bool touches = false;
        for (; !touches && span != spans_.end() && span->Start < end; ++span) {
            touches =
                !longValue || (start < span->Start && end > span->Start) || (start < span->End && end > span->End);
        }
        if (!touches) return;
        const auto owner =
            std::upper_bound(pieces_.begin(), pieces_.end(), startAt,
                             [](std::size_t at, const TGatheredPiece& gathered) { return at < gathered.At; });
        AddPosting(name, std::prev(owner)->Chunk, entry);
    });
}

}  // namespace descr
