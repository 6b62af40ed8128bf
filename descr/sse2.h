// Whether the SSE2 paths are compiled in: on x86-64 always, unless the build
// defines LORVANE_NO_SSE2 to force the portable code (the tests run once that
// way too, so that it is tested on every machine).
#pragma once

#if !defined(LORVANE_NO_SSE2) && (defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64))
#include <emmintrin.h>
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

}  // namespace descr
#else
#define LORVANE_SSE2 0
#endif
