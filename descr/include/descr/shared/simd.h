// Whether the SSE2 paths, and the AVX2 name filter, are compiled in: SSE2 on
// x86-64 always, unless the build defines LORVANE_NO_SSE2 to force the
// portable code (the tests run once that way too, so that it is tested on
// every machine). Without SSE2, a test of eight bytes at a time stands in.
#pragma once

#if !defined(LORVANE_NO_SSE2) && (defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64))
#include <emmintrin.h>

#define LORVANE_SSE2 1
#else
#define LORVANE_SSE2 0

#include <cstdint>

namespace descr {

// The portable code's stand-in for comparing sixteen bytes at once: whether
// any of the eight bytes of `word` is `byte`. A word has a zero byte exactly
// when (w - 1s) & ~w & 80s is not 0.
inline bool WordHasByte(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const std::uint64_t zeroWhereEqual = word ^ (kOnes * byte);
    return ((zeroWhereEqual - kOnes) & ~zeroWhereEqual & (kOnes << 7)) != 0;
}

}  // namespace descr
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
