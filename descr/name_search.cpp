// Finding a name: the SSE2 filter or Horspool, with a linear-time fallback.
// (The filter with AVX2 is in name_filter_avx2.cpp.)
#include "descr/name_search.h"

#include <bit>
#include <cstring>

#include "descr/shared/simd.h"

namespace descr {

namespace {
// Horspool work allowed per text byte before the pass turns to KMP. Ordinary
// text spends well under one unit a byte.
constexpr std::size_t kWorkPerByte = 4;
}  // namespace

TNameFinder::TNameFinder(std::string_view name, TSearchKind kind)
    : name_(name), portable_(kind == TSearchKind::Portable || !LORVANE_SSE2) {
    const std::size_t m = name_.size();
    if (portable_ && m > 1) {
        skip_.fill(m);
        for (std::size_t i = 0; i + 1 < m; ++i) skip_[static_cast<unsigned char>(name_[i])] = m - 1 - i;
    }
    probe_ = m - 1;
    while (probe_ > 1 && name_[probe_] == name_[0]) --probe_;
#if LORVANE_AVX2
    avx2_ = !portable_ && HasAvx2();
#endif
}

std::size_t TNameFinder::Next(std::string_view text, std::size_t from) {
    if (name_.size() == 1) {
        if (from >= text.size()) return std::string_view::npos;
        const void* hit = std::memchr(text.data() + from, name_[0], text.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : std::string_view::npos;
    }
    if (linear_) return NextKmp(text, from);
#if LORVANE_AVX2
    if (avx2_) return NextFilteredAvx2(text, from);
#endif
#if LORVANE_SSE2
    if (!portable_) return NextFiltered(text, from);
#endif
    return NextHorspool(text, from);
}

#if LORVANE_SSE2
// Compares the candidates marked in `places` (bit i for the place at + i) in
// order; true when the search is over, its answer in `found`.
bool TNameFinder::CheckCandidates(std::string_view text, std::size_t at, std::uint64_t places, std::size_t& found) {
    const std::size_t m = name_.size();
    for (; places != 0; places &= places - 1) {
        const std::size_t candidate = at + static_cast<unsigned>(std::countr_zero(places));
        if (std::memcmp(text.data() + candidate + 1, name_.data() + 1, m - 1) == 0) {
            found = candidate;
            return true;
        }
        work_ += m;
        if (work_ > kWorkPerByte * (text.size() + 1)) {
            linear_ = true;
            found = NextKmp(text, candidate);
            return true;
        }
    }
    return false;
}

// Sixteen starting places at a time: a place is a candidate when the text
// there has the name's first byte and, probe_ bytes on, the name's byte there;
// only candidates are compared in full. Ordinary text has few candidates, so
// the places are first looked at 64 at a time, with one branch for all of
// them, and this runs at close to memory speed. The probe is the last byte
// that differs from the first, so that runs of one letter make no candidates.
std::size_t TNameFinder::NextFiltered(std::string_view text, std::size_t from) {
    const std::size_t m = name_.size();
    const std::size_t n = text.size();
    if (m > n || from > n - m) return std::string_view::npos;
    const std::size_t lastStart = n - m;
    const char* t = text.data();
    const __m128i first = _mm_set1_epi8(name_[0]);
    const __m128i probe = _mm_set1_epi8(name_[probe_]);
    const auto candidates = [&](std::size_t at) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at));
        const __m128i atProbe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + at + probe_));
        return _mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atProbe, probe));
    };
    const auto places = [](__m128i marks) { return static_cast<std::uint64_t>(_mm_movemask_epi8(marks)); };
    std::size_t found = std::string_view::npos;
    std::size_t pos = from;
    for (; pos + 63 <= lastStart; pos += 64) {
        const __m128i a = candidates(pos), b = candidates(pos + 16), c = candidates(pos + 32), d = candidates(pos + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) continue;
        const std::uint64_t all = places(a) | places(b) << 16 | places(c) << 32 | places(d) << 48;
        if (CheckCandidates(text, pos, all, found)) return found;
    }
    for (; pos + 15 <= lastStart; pos += 16) {
        if (CheckCandidates(text, pos, places(candidates(pos)), found)) return found;
    }
    for (; pos <= lastStart; ++pos) {
        if (t[pos] == name_[0] && std::memcmp(t + pos + 1, name_.data() + 1, m - 1) == 0) return pos;
    }
    return std::string_view::npos;
}
#endif

std::size_t TNameFinder::NextHorspool(std::string_view text, std::size_t from) {
    const std::size_t m = name_.size();
    const std::size_t n = text.size();
    const std::size_t budget = kWorkPerByte * (n + 1);
    const char* t = text.data();
    const char last = name_[m - 1];
    std::size_t pos = from;
    while (m <= n && pos <= n - m) {
        const char c = t[pos + m - 1];
        if (c == last) {
            if (std::memcmp(t + pos, name_.data(), m - 1) == 0) return pos;
            work_ += m;
            if (work_ > budget) {
                linear_ = true;
                return NextKmp(text, pos);
            }
        } else {
            ++work_;
        }
        pos += skip_[static_cast<unsigned char>(c)];
    }
    return std::string_view::npos;
}

std::size_t TNameFinder::NextKmp(std::string_view text, std::size_t from) {
    const std::size_t m = name_.size();
    if (border_.empty()) {
        // border_[i]: length of the longest proper border of name_[0..i].
        border_.assign(m, 0);
        for (std::size_t i = 1, k = 0; i < m; ++i) {
            while (k > 0 && name_[i] != name_[k]) k = border_[k - 1];
            if (name_[i] == name_[k]) ++k;
            border_[i] = k;
        }
    }
    std::size_t matched = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        while (matched > 0 && text[i] != name_[matched]) matched = border_[matched - 1];
        if (text[i] == name_[matched] && ++matched == m) return i + 1 - m;
    }
    return std::string_view::npos;
}

}  // namespace descr
