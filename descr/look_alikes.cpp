// The 17 look-alike letters and the pass that swaps them.
//
// Two letters never overlap: a letter's second byte (80..BF) cannot be the
// first byte of another (D0 or D1). So whether a letter starts at a byte
// depends only on that byte and the next, and the pass needs no branch on the
// bytes: each byte's replacement is worked out on its own, sixteen at a time
// where SSE2 is there (thirty-two with AVX2), and the second bytes of swapped
// letters are then left out, the runs of bytes between them copied whole.
#include "descr/look_alikes.h"

#include <array>
#include <bit>
#include <cstdint>

#include "descr/shared/simd.h"
#include "descr/shared/utf8.h"

#if LORVANE_AVX2
#include <immintrin.h>
#endif

namespace descr {

namespace {

struct TLookAlike {
    unsigned char Lead, Trail;  // the Cyrillic letter in UTF-8
    char Latin;
};

constexpr TLookAlike MakeLookAlike(char16_t cyrillic, char latin) {
    return {static_cast<unsigned char>(0xC0 | (cyrillic >> 6)), static_cast<unsigned char>(0x80 | (cyrillic & 0x3F)),
            latin};
}

constexpr TLookAlike kLookAlikes[] = {
    MakeLookAlike(u'а', 'a'), MakeLookAlike(u'А', 'A'), MakeLookAlike(u'е', 'e'), MakeLookAlike(u'о', 'o'),
    MakeLookAlike(u'р', 'p'), MakeLookAlike(u'с', 'c'), MakeLookAlike(u'Н', 'H'), MakeLookAlike(u'В', 'B'),
    MakeLookAlike(u'М', 'M'), MakeLookAlike(u'С', 'C'), MakeLookAlike(u'Х', 'X'), MakeLookAlike(u'х', 'x'),
    MakeLookAlike(u'К', 'K'), MakeLookAlike(u'О', 'O'), MakeLookAlike(u'Т', 'T'), MakeLookAlike(u'Р', 'P'),
    MakeLookAlike(u'Е', 'E'),
};

// The Latin letters by the letter's two bytes: U+0400 to U+043F are D0 80..D0
// BF, U+0440 to U+047F are D1 80..D1 BF. Index: (lead & 1) << 6 | (trail &
// 0x3F); the upper half, all 0, stands for every other pair of bytes.
constexpr unsigned kNotALetter = 128;

constexpr std::array<unsigned char, 2 * kNotALetter> MakeLatinTable() {
    std::array<unsigned char, 2 * kNotALetter> table{};
    for (const auto& letter : kLookAlikes)
        table[((letter.Lead & 1u) << 6) | (letter.Trail & 0x3Fu)] = static_cast<unsigned char>(letter.Latin);
    return table;
}

constexpr auto kLatinTable = MakeLatinTable();

// The Latin letter for the two bytes, or 0; in arithmetic rather than
// branches, which would mispredict on mixed text.
unsigned LatinFor(unsigned lead, unsigned trail) {
    const unsigned cyrillic = static_cast<unsigned>((lead & 0xFEu) == 0xD0u) &
                              static_cast<unsigned>(IsUtf8Continuation(static_cast<char>(trail)));
    return kLatinTable[((lead & 1u) << 6) | (trail & 0x3Fu) | ((cyrillic ^ 1u) * kNotALetter)];
}

#if LORVANE_SSE2
// For sixteen places: the Latin letter where a look-alike starts, 0 elsewhere.
// `lead` holds the bytes at the places, `trail` the bytes one further on. No
// second byte belongs to letters of both first bytes, so the letters are
// looked up by the second byte for each first byte, and the first byte is
// checked once at the end.
__m128i LatinAt(__m128i lead, __m128i trail) {
    __m128i afterD0 = _mm_setzero_si128();
    __m128i afterD1 = _mm_setzero_si128();
    for (const auto& letter : kLookAlikes) {
        const __m128i latin = _mm_and_si128(_mm_cmpeq_epi8(trail, _mm_set1_epi8(static_cast<char>(letter.Trail))),
                                            _mm_set1_epi8(letter.Latin));
        if (letter.Lead == 0xD0) {
            afterD0 = _mm_or_si128(afterD0, latin);
        } else {
            afterD1 = _mm_or_si128(afterD1, latin);
        }
    }
    const __m128i leadD0 = _mm_cmpeq_epi8(lead, _mm_set1_epi8(static_cast<char>(0xD0)));
    const __m128i leadD1 = _mm_cmpeq_epi8(lead, _mm_set1_epi8(static_cast<char>(0xD1)));
    return _mm_or_si128(_mm_and_si128(afterD0, leadD0), _mm_and_si128(afterD1, leadD1));
}

// Writes the bytes of `block` (16, then 16 spare) not marked in `dropped` to
// `out` on: the runs between dropped bytes, each with one 16-byte store, so
// that up to 15 bytes past the last one written are overwritten. Most blocks
// have one to three dropped bytes, so the first four runs are written with
// no branch, which would mispredict on every block.
void PackRuns(const char* block, unsigned dropped, char* bytes, std::size_t& out) {
    constexpr unsigned kEnd = 1u << 16;  // the block's end, as a last dropped byte
    unsigned rest = dropped | kEnd;
    unsigned start = 0;
    const auto run = [&] {
        const auto k = static_cast<unsigned>(std::countr_zero(rest));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + out),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + start)));
        out += k - start;
        start = k < 16 ? k + 1 : 16;
        rest = (rest & (rest - 1)) | kEnd;
    };
    run();
    run();
    run();
    run();
    while (start < 16) run();
}

// A block of sixteen bytes, `merged`, less those marked in `dropped`, with
// its bytes parked in `parked` where any are dropped.
void WriteBlock(__m128i merged, unsigned dropped, const char* parked, char* bytes, std::size_t& out) {
    if (dropped == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + out), merged);
        out += 16;
    } else {
        PackRuns(parked, dropped, bytes, out);
    }
}

// The same one byte at a time, writing nothing past what it keeps.
void PackBytes(const char* block, unsigned dropped, char* bytes, std::size_t& out) {
    for (unsigned k = 0; k < 16; ++k) {
        bytes[out] = block[k];
        out += ((dropped >> k) & 1u) ^ 1u;
    }
}
#endif

// How far the swap has come: it reads at `At` and writes at `Out`, never past
// what it has read.
struct TSwapPlace {
    std::size_t At = 0;
    std::size_t Out = 0;
    unsigned SecondOfSwapped = 0;  // the byte at At is the second of a swapped letter
};

#if LORVANE_AVX2
// With AVX2, the letters are looked up by shuffles, sixteen bytes to a row:
// by a second byte's low four bits, in the row of its bits 4 and 5. Row 0
// holds the letters whose first byte is D1, rows 1 to 3 those of D0.
constexpr bool RowTellsFirstByte() {
    for (const auto& letter : kLookAlikes)
        if ((((letter.Trail >> 4) & 3u) == 0) != (letter.Lead == 0xD1)) return false;
    return true;
}
static_assert(RowTellsFirstByte());

constexpr std::array<std::array<char, 16>, 4> MakeShuffleRows() {
    std::array<std::array<char, 16>, 4> rows{};
    for (const auto& letter : kLookAlikes) rows[(letter.Trail >> 4) & 3u][letter.Trail & 15u] = letter.Latin;
    return rows;
}

constexpr auto kShuffleRows = MakeShuffleRows();

// For each set of dropped places among eight, the kept places in order: the
// shuffle that packs them (a place with the top bit set gives 0).
constexpr std::array<std::array<char, 8>, 256> MakePackShuffles() {
    std::array<std::array<char, 8>, 256> shuffles{};
    for (unsigned dropped = 0; dropped < 256; ++dropped) {
        unsigned kept = 0;
        for (unsigned k = 0; k < 8; ++k)
            if (((dropped >> k) & 1u) == 0) shuffles[dropped][kept++] = static_cast<char>(k);
        for (; kept < 8; ++kept) shuffles[dropped][kept] = static_cast<char>(-128);
    }
    return shuffles;
}

constexpr auto kPackShuffles = MakePackShuffles();

// Thirty-two bytes at a time while the byte after them is there. Each block
// is read whole before any of it is written, and each eight bytes are packed
// with one eight-byte store, which ends before the block's end.
__attribute__((target("avx2,popcnt"))) void SwapBlocksAvx2(char* bytes, std::size_t size, TSwapPlace& place) {
    __m256i rows[4];
    for (unsigned r = 0; r < 4; ++r)
        rows[r] =
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kShuffleRows[r].data())));
    const __m256i zero = _mm256_setzero_si256();
    for (; place.At + 32 < size; place.At += 32) {
        const __m256i lead = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + place.At));
        const __m256i trail = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + place.At + 1));
        const __m256i low = _mm256_and_si256(trail, _mm256_set1_epi8(15));
        const __m256i row = _mm256_and_si256(_mm256_srli_epi16(trail, 4), _mm256_set1_epi8(3));
        __m256i latin = zero;
        for (unsigned r = 0; r < 4; ++r)
            latin = _mm256_or_si256(latin,
                                    _mm256_and_si256(_mm256_shuffle_epi8(rows[r], low),
                                                     _mm256_cmpeq_epi8(row, _mm256_set1_epi8(static_cast<char>(r)))));
        const __m256i afterD1 = _mm256_cmpeq_epi8(row, zero);
        const __m256i leadFits = _mm256_or_si256(
            _mm256_and_si256(afterD1, _mm256_cmpeq_epi8(lead, _mm256_set1_epi8(static_cast<char>(0xD1)))),
            _mm256_andnot_si256(afterD1, _mm256_cmpeq_epi8(lead, _mm256_set1_epi8(static_cast<char>(0xD0)))));
        const __m256i second = _mm256_cmpeq_epi8(_mm256_and_si256(trail, _mm256_set1_epi8(static_cast<char>(0xC0))),
                                                 _mm256_set1_epi8(static_cast<char>(0x80)));
        latin = _mm256_and_si256(latin, _mm256_and_si256(leadFits, second));
        const __m256i kept = _mm256_cmpeq_epi8(latin, zero);
        const __m256i merged = _mm256_or_si256(latin, _mm256_and_si256(kept, lead));
        const auto swapped = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(kept));
        const std::uint32_t dropped = (swapped << 1) | place.SecondOfSwapped;
        place.SecondOfSwapped = swapped >> 31;
        if (dropped == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + place.Out), merged);
            place.Out += 32;
            continue;
        }
        const __m128i halves[2] = {_mm256_castsi256_si128(merged), _mm256_extracti128_si256(merged, 1)};
        for (unsigned group = 0; group < 4; ++group) {
            const unsigned groupDropped = (dropped >> (8 * group)) & 0xFFu;
            __m128i shuffle = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kPackShuffles[groupDropped].data()));
            if ((group & 1u) != 0) shuffle = _mm_add_epi8(shuffle, _mm_set1_epi8(8));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + place.Out),
                             _mm_shuffle_epi8(halves[group >> 1], shuffle));
            place.Out += 8 - static_cast<std::size_t>(std::popcount(groupDropped));
        }
    }
}
#endif

}  // namespace

void ReplaceLookAlikesInPlace(std::string& text) {
    const std::size_t size = text.size();
    char* const bytes = text.data();
    TSwapPlace place;
#if LORVANE_AVX2
    if (HasAvx2()) SwapBlocksAvx2(bytes, size, place);
#endif
    std::size_t i = place.At;
    std::size_t out = place.Out;
    unsigned secondOfSwapped = place.SecondOfSwapped;
#if LORVANE_SSE2
    // Sixteen bytes at a time while the byte after them is there. A block is
    // written out one step later, after the next one has been read: packing
    // it may overwrite up to 15 bytes past it, and its bytes, parked in
    // memory for the packing, are read back only once the store is done.
    // The last block is packed byte by byte.
    if (size - i > 16) {
        alignas(16) char parked[2][32] = {};
        __m128i pending = _mm_setzero_si128();
        unsigned pendingDropped = 0;
        bool pendingHeld = false;
        unsigned side = 0;  // where this block is parked
        for (; i + 16 < size; i += 16) {
            const __m128i lead = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            const __m128i trail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 1));
            const __m128i latin = LatinAt(lead, trail);
            const __m128i kept = _mm_cmpeq_epi8(latin, _mm_setzero_si128());
            const __m128i merged = _mm_or_si128(latin, _mm_and_si128(kept, lead));
            const auto swapped = static_cast<unsigned>(_mm_movemask_epi8(kept)) ^ 0xFFFFu;
            const unsigned dropped = ((swapped << 1) | secondOfSwapped) & 0xFFFFu;
            secondOfSwapped = swapped >> 15;
            if (dropped != 0) _mm_store_si128(reinterpret_cast<__m128i*>(parked[side]), merged);
            if (pendingHeld) WriteBlock(pending, pendingDropped, parked[side ^ 1u], bytes, out);
            pending = merged;
            pendingDropped = dropped;
            pendingHeld = true;
            side ^= 1u;
        }
        if (pendingDropped == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + out), pending);
            out += 16;
        } else {
            PackBytes(parked[side ^ 1u], pendingDropped, bytes, out);
        }
    }
#endif
    for (; i < size; ++i) {
        const unsigned byte = static_cast<unsigned char>(bytes[i]);
        const unsigned latin = LatinFor(byte, i + 1 < size ? static_cast<unsigned char>(bytes[i + 1]) : 0u);
        const unsigned swapped = latin != 0 ? 1u : 0u;
        bytes[out] = static_cast<char>(latin | (byte & (swapped - 1u)));
        out += secondOfSwapped ^ 1u;
        secondOfSwapped = swapped;
    }
    text.resize(out);
}

std::string ReplaceLookAlikes(std::string_view text) {
    std::string swapped(text);
    ReplaceLookAlikesInPlace(swapped);
    return swapped;
}

std::size_t SwapLookAlikes(std::string& text, bool swap, bool measureSaving) {
    if (!measureSaving) {
        if (swap) ReplaceLookAlikesInPlace(text);
        return 0;
    }
    std::string swapped = text;
    ReplaceLookAlikesInPlace(swapped);
    const std::size_t saving = text.size() - swapped.size();
    if (swap) text.swap(swapped);
    return saving;
}

}  // namespace descr
