// The working text cut into chunks of a few hundred bytes, so that replacing
// a name rewrites only the chunks where it occurs. A chunk starts as a view
// into the text it was cut from and gets bytes of its own when rewritten; the
// chunks never split or merge, but each may grow, shrink or become empty.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace descr {

// A place in a chunked text: a byte offset within a chunk. The end of one
// chunk and the start of the next are the same place, spelt two ways.
struct TChunkPos {
    std::size_t Chunk = 0;
    std::size_t Offset = 0;

    friend bool operator<=(TChunkPos a, TChunkPos b) {
        return a.Chunk < b.Chunk || (a.Chunk == b.Chunk && a.Offset <= b.Offset);
    }
};

// Where a piece of a gathered stretch came from.
struct TGatheredPiece {
    std::size_t At = 0;  // offset in the gathered bytes
    std::size_t Chunk = 0;
    std::size_t Offset = 0;  // offset in the chunk
};

class TChunkedText {
public:
    // `chunkSize` is at least 1.
    TChunkedText(std::string text, std::size_t chunkSize);

    std::size_t Count() const { return chunks_.size(); }
    std::size_t Size() const { return size_; }
    std::string_view operator[](std::size_t chunk) const { return chunks_[chunk].View; }

    // Makes `bytes` the chunk's text; `bytes` gets a spare buffer back.
    void Set(std::size_t chunk, std::string& bytes);
    // Removes the first `count` bytes of the chunk.
    void DropPrefix(std::size_t chunk, std::size_t count);

    // `count` bytes before or after `pos`, or the start or end of the text
    // when it is nearer.
    TChunkPos Back(TChunkPos pos, std::size_t count) const;
    TChunkPos Forward(TChunkPos pos, std::size_t count) const;
    // Appends the bytes from `from` to `to` to `out`, and where each nonempty
    // piece of them came from to `pieces`.
    void Gather(TChunkPos from, TChunkPos to, std::string& out, std::vector<TGatheredPiece>& pieces) const;
    // Appends the first bytes after the end of `chunk` to `out`, up to `count`.
    void GatherAfter(std::size_t chunk, std::size_t count, std::string& out) const;

    // The whole text; the chunked text is left empty.
    std::string Join();

private:
    struct TChunk {
        std::string_view View;
        std::string Own;  // the bytes once rewritten; View points into them
    };

    std::string original_;
    std::vector<TChunk> chunks_;
    std::size_t size_ = 0;
    bool changed_ = false;
};

}  // namespace descr
