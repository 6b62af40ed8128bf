// Reading UTF-8 sequences and checking a whole text, sixteen bytes at a time
// where SSE2 is there.
#include "descr/shared/utf8.h"

#include "descr/shared/simd.h"

namespace descr {

namespace {

// Length of the well-formed sequence that starts at `s[i]`, or 0.
std::size_t SequenceLength(const unsigned char* s, std::size_t i, std::size_t n) {
    const unsigned lead = s[i];
    auto trail = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        return i + k < n && s[i + k] >= low && s[i + k] <= high;
    };
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return trail(1) ? 2 : 0;
    if (lead == 0xE0) return trail(1, 0xA0) && trail(2) ? 3 : 0;
    if (lead == 0xED) return trail(1, 0x80, 0x9F) && trail(2) ? 3 : 0;  // no surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return trail(1) && trail(2) ? 3 : 0;
    if (lead == 0xF0) return trail(1, 0x90) && trail(2) && trail(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return trail(1) && trail(2) && trail(3) ? 4 : 0;
    if (lead == 0xF4) return trail(1, 0x80, 0x8F) && trail(2) && trail(3) ? 4 : 0;
    return 0;
}

char32_t DecodeSequence(const unsigned char* s, std::size_t length) {
    switch (length) {
        case 1:
            return s[0];
        case 2:
            return ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
        case 3:
            return ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
        default:
            return ((s[0] & 0x07u) << 18) | ((s[1] & 0x3Fu) << 12) | ((s[2] & 0x3Fu) << 6) | (s[3] & 0x3Fu);
    }
}

#if LORVANE_SSE2
// Sixteen bytes at a time while they are ASCII, two-byte letters (Cyrillic
// among them) or both: such a block is well formed exactly when its
// continuation bytes are the ones just after its lead bytes, counting a lead
// byte in the last place of the block before. The blocks follow each other
// at a fixed step, so that the next one can be read before this one is
// judged. Returns where the first block that is anything else begins, or
// the lead byte just before it that it would have to continue.
std::size_t SkipOneAndTwoByteText(const unsigned char* s, std::size_t i, std::size_t n) {
    const __m128i belowLead = _mm_set1_epi8(-63);  // C1 as a signed byte
    const __m128i aboveLead = _mm_set1_epi8(-32);  // E0
    const __m128i belowCont = _mm_set1_epi8(-64);  // C0
    unsigned carried = 0;                          // the block before ended in a lead byte
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(x));
        if ((high | carried) == 0) continue;
        const auto cont = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(x, belowCont)));
        const auto lead = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(x, belowLead), _mm_cmplt_epi8(x, aboveLead))));
        if ((high & ~(cont | lead)) != 0 || cont != (((lead << 1) | carried) & 0xFFFFu)) break;
        carried = lead >> 15;
    }
    return i - carried;
}
#endif

}  // namespace

TUtf8Sequence ReadUtf8Sequence(std::string_view text, std::size_t at) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t length = SequenceLength(s, at, text.size());
    return {length == 0 ? U'\0' : DecodeSequence(s + at, length), length};
}

std::size_t FindInvalidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
#if LORVANE_SSE2
        i = SkipOneAndTwoByteText(s, i, n);
#endif
        // What the fast path left: one sequence at a time, up to the next
        // sixteen bytes, then the fast path again.
        for (const std::size_t stop = i + 16; i < n && i < stop;) {
            const std::size_t length = SequenceLength(s, i, n);
            if (length == 0) return i;
            i += length;
        }
    }
    return std::string_view::npos;
}

std::size_t IncompleteUtf8Tail(std::string_view text) {
    const std::size_t n = text.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto byte = static_cast<unsigned char>(text[n - back]);
        if (IsUtf8Continuation(text[n - back])) continue;  // look further back for the lead byte
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

std::size_t Utf8CharactersBack(std::string_view text, std::size_t at, std::size_t count) {
    while (at > 0 && count > 0) {
        --at;
        if (!IsUtf8Continuation(text[at])) --count;
    }
    return at;
}

std::size_t Utf8CharactersOn(std::string_view text, std::size_t at, std::size_t count) {
    while (at < text.size() && count > 0) {
        ++at;
        while (at < text.size() && IsUtf8Continuation(text[at])) ++at;
        --count;
    }
    return at;
}

}  // namespace descr
