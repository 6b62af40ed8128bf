// Whether the SSE2 paths, and the AVX2 name filter, are compiled in: SSE2 on
// x86-64 always, unless the build defines LORVANE_NO_SSE2 to force the
// portable code (the tests run once that way too, so that it is tested on
// every machine).
#pragma once

#if !defined(LORVANE_NO_SSE2) && (defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64))
#include <emmintrin.h>

#include <cstdint>

#define LORVANE_SSE2 1
#if defined(_MSC_VER)
#include <intrin.h>
#endif

namespace descr {

// Index of the lowest set bit; `mask` is not 0.
inline unsigned LowestBit(unsigned mask) {
#if defined(_MSC_VER)
    unsigned long index;
    _BitScanForward(&index, mask);
    return static_cast<unsigned>(index);
#else
    return static_cast<unsigned>(__builtin_ctz(mask));
#endif
}

inline unsigned LowestBit64(std::uint64_t mask) {
#if defined(_MSC_VER)
    unsigned long index;
    _BitScanForward64(&index, mask);
    return static_cast<unsigned>(index);
#else
    return static_cast<unsigned>(__builtin_ctzll(mask));
#endif
}

}  // namespace descr
#else
#define LORVANE_SSE2 0
#endif

// Whether the name search may also take 32 bytes at a time with AVX2, where
// the processor has it (checked when the program runs): with GCC or clang on
// x86-64, outside Windows, whose 16-byte stack alignment GCC's AVX code does
// not keep. (So the tests of the Windows build, run under Wine, cover the
// SSE2 search on machines with AVX2 too.)
#if LORVANE_SSE2 && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#define LORVANE_AVX2 1

namespace descr {

inline bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace descr
#else
#define LORVANE_AVX2 0
#endif
