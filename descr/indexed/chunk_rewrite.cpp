// One entry through the index: search the chunks listed for its name, left to
// right, and rewrite those where it occurs.
#include <algorithm>

#include "descr/indexed/indexed_run.h"

namespace descr {

// The chunks listed for the name, in order and each once.
std::vector<std::uint32_t>& TIndexedRun::SortedPostings(std::uint32_t name) {
    auto& listed = postings_[name];
    if (unsorted_[name] != 0) {
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        unsorted_[name] = 0;
    }
    return listed;
}

bool TIndexedRun::ApplyEntry(std::size_t entry, std::uint32_t nameId) {
    const auto [name, value] = entries_[entry];
    auto& listed = SortedPostings(nameId);
    candidates_.swap(listed);
    listed.clear();
    placements_.clear();
    entryFound_ = false;

    TNameFinder finder(name, tuning_.Search);
    for (const std::uint32_t chunk : candidates_) {
        if (!FindInChunk(chunk, name, finder)) continue;
        entryFound_ = true;
        const std::size_t count = hits_.size() + (crossing_ != std::string_view::npos ? 1 : 0);
        // The text only grows or only shrinks within one entry, so it has
        // passed the limit for good once it passes it here.
        if (value.size() > name.size() && text_->Size() + count * (value.size() - name.size()) > tuning_.MaxSize)
            return false;
        RewriteChunk(chunk, name, value);
    }
    return true;
}

// Fills hits_ with the occurrences that lie wholly in the chunk, and
// crossing_ with one that starts after them and runs on into the next chunks.
bool TIndexedRun::FindInChunk(std::uint32_t chunk, std::string_view name, TNameFinder& finder) {
    const std::string_view bytes = (*text_)[chunk];
    work_ += index_cost::kChunkVisit + index_cost::kChunkByte * static_cast<double>(bytes.size());
    hits_.clear();
    crossing_ = std::string_view::npos;
    finder.Restart();
    for (std::size_t hit = finder.Next(bytes, 0); hit != std::string_view::npos;
         hit = finder.Next(bytes, hit + name.size()))
        hits_.push_back(hit);
    const std::size_t free = hits_.empty() ? 0 : hits_.back() + name.size();
    const std::size_t tail = std::max(free, bytes.size() - std::min(bytes.size(), name.size() - 1));
    if (tail < bytes.size() && chunk + 1 < text_->Count()) {
        window_.assign(bytes.substr(tail));
        text_->GatherAfter(chunk, name.size() - 1, window_);
        finder.Restart();
        const std::size_t at = finder.Next(window_, 0);
        if (at < bytes.size() - tail) crossing_ = tail + at;
    }
    return !hits_.empty() || crossing_ != std::string_view::npos;
}

// Puts the value in place of each occurrence found; an occurrence running on
// into the next chunks takes its bytes out of them.
void TIndexedRun::RewriteChunk(std::uint32_t chunk, std::string_view name, std::string_view value) {
    const std::string_view bytes = (*text_)[chunk];
    const std::size_t count = hits_.size() + (crossing_ != std::string_view::npos ? 1 : 0);
    rewritten_.clear();
    rewritten_.reserve(bytes.size() + count * value.size());  // the chunk keeps this buffer
    std::size_t pos = 0;
    const auto put = [&](std::size_t hit) {
        rewritten_.append(bytes.substr(pos, hit - pos));
        placements_.push_back({chunk, rewritten_.size()});
        rewritten_.append(value);
        pos = hit + name.size();
    };
    for (const std::size_t hit : hits_) put(hit);
    std::size_t runsOn = 0;
    if (crossing_ != std::string_view::npos) {
        put(crossing_);
        runsOn = pos - bytes.size();
        pos = bytes.size();
    }
    rewritten_.append(bytes.substr(pos));
    work_ += index_cost::kChunkByte * static_cast<double>(rewritten_.size());
    text_->Set(chunk, rewritten_);
    for (std::size_t next = chunk + 1; runsOn > 0; ++next) {
        const std::size_t taken = std::min(runsOn, (*text_)[next].size());
        text_->DropPrefix(next, taken);
        runsOn -= taken;
    }
}

}  // namespace descr
