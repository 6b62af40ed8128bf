// The chunked working text.
#include "descr/indexed/chunked_text.h"

#include <algorithm>
#include <utility>

namespace descr {

TChunkedText::TChunkedText(std::string text, std::size_t chunkSize) : original_(std::move(text)) {
    size_ = original_.size();
    const std::string_view all = original_;
    chunks_.resize((size_ + chunkSize - 1) / chunkSize);
    for (std::size_t i = 0; i < chunks_.size(); ++i) chunks_[i].View = all.substr(i * chunkSize, chunkSize);
}

void TChunkedText::Set(std::size_t chunk, std::string& bytes) {
    TChunk& target = chunks_[chunk];
    size_ = size_ - target.View.size() + bytes.size();
    target.Own.swap(bytes);
    target.View = target.Own;
    changed_ = true;
}

void TChunkedText::DropPrefix(std::size_t chunk, std::size_t count) {
    chunks_[chunk].View.remove_prefix(count);
    size_ -= count;
    changed_ = true;
}

TChunkPos TChunkedText::Back(TChunkPos pos, std::size_t count) const {
    while (count > pos.Offset) {
        if (pos.Chunk == 0) return {0, 0};
        count -= pos.Offset;
        --pos.Chunk;
        pos.Offset = chunks_[pos.Chunk].View.size();
    }
    return {pos.Chunk, pos.Offset - count};
}

TChunkPos TChunkedText::Forward(TChunkPos pos, std::size_t count) const {
    while (pos.Offset + count > chunks_[pos.Chunk].View.size()) {
        const std::size_t size = chunks_[pos.Chunk].View.size();
        if (pos.Chunk + 1 == chunks_.size()) return {pos.Chunk, size};
        count -= size - pos.Offset;
        ++pos.Chunk;
        pos.Offset = 0;
    }
    return {pos.Chunk, pos.Offset + count};
}

void TChunkedText::Gather(TChunkPos from, TChunkPos to, std::string& out, std::vector<TGatheredPiece>& pieces) const {
    for (std::size_t chunk = from.Chunk; chunk <= to.Chunk; ++chunk) {
        const std::string_view view = chunks_[chunk].View;
        const std::size_t begin = chunk == from.Chunk ? from.Offset : 0;
        const std::size_t end = chunk == to.Chunk ? to.Offset : view.size();
        if (begin >= end) continue;
        pieces.push_back({out.size(), chunk, begin});
        out.append(view.substr(begin, end - begin));
    }
}

void TChunkedText::GatherAfter(std::size_t chunk, std::size_t count, std::string& out) const {
    for (std::size_t next = chunk + 1; next < chunks_.size() && count > 0; ++next) {
        const std::string_view view = chunks_[next].View.substr(0, count);
        out.append(view);
        count -= view.size();
    }
}

std::string TChunkedText::Join() {
    std::string joined;
    if (!changed_) {
        joined = std::move(original_);
    } else {
        joined.reserve(size_);
        for (auto& chunk : chunks_) {
            joined.append(chunk.View);
            std::string().swap(chunk.Own);
        }
    }
    chunks_.clear();
    chunks_.shrink_to_fit();
    original_.clear();
    original_.shrink_to_fit();
    size_ = 0;
    return joined;
}

}  // namespace descr
