// The name search's filter with AVX2: the SSE2 filter's test, 32 places at a
// time, for processors that have it. Built only where sse2.h allows, and
// compiled for AVX2 function by function, so that the program still runs on
// processors without it.
#include "descr/name_search.h"
#include "descr/shared/simd.h"

#if LORVANE_AVX2
#include <immintrin.h>

namespace descr {

namespace {

// The candidates among the 32 places from `at`: the name's first byte there
// and its probe byte `probe` bytes on.
__attribute__((target("avx2"))) inline __m256i Candidates(const char* at, std::size_t probe, __m256i first,
                                                          __m256i probeByte) {
    const __m256i atFirst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i atProbe = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + probe));
    return _mm256_and_si256(_mm256_cmpeq_epi8(atFirst, first), _mm256_cmpeq_epi8(atProbe, probeByte));
}

__attribute__((target("avx2"))) inline std::uint64_t Places(__m256i marks) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(marks));
}

}  // namespace

// 64 places per branch, as the SSE2 filter; the last few places are left to it.
__attribute__((target("avx2"))) std::size_t TNameFinder::NextFilteredAvx2(std::string_view text, std::size_t from) {
    const std::size_t m = name_.size();
    const std::size_t n = text.size();
    if (m > n || from > n - m) return std::string_view::npos;
    const std::size_t lastStart = n - m;
    const char* t = text.data();
    const __m256i first = _mm256_set1_epi8(name_[0]);
    const __m256i probe = _mm256_set1_epi8(name_[probe_]);
    std::size_t found = std::string_view::npos;
    std::size_t pos = from;
    for (; pos + 63 <= lastStart; pos += 64) {
        const __m256i a = Candidates(t + pos, probe_, first, probe);
        const __m256i b = Candidates(t + pos + 32, probe_, first, probe);
        const __m256i any = _mm256_or_si256(a, b);
        if (_mm256_testz_si256(any, any)) continue;
        if (CheckCandidates(text, pos, Places(a) | Places(b) << 32, found)) return found;
    }
    return NextFiltered(text, pos);
}

}  // namespace descr
#endif
