// Wall-clock time in milliseconds, medians of timings and of their ratios,
// and the lines that report them, for the window timing driver.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double NowMs() {
    static const double ticksPerMs = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerMs;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The median of a[i] / b[i]: each pair was timed in the same round, so a
// change of the machine's load from one round to the next cancels out.
inline double MedianRatio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) ratios.push_back(a[i] / b[i]);
    return Median(ratios);
}

// "  WHAT  median M ms  (min L, max H)", the times with `decimals` places.
inline void PrintTimes(const std::string& what, const std::vector<double>& times, int decimals) {
    const auto [low, high] = std::minmax_element(times.begin(), times.end());
    std::printf("  %-40s median %7.*f ms  (min %.*f, max %.*f)\n", what.c_str(), decimals, Median(times), decimals,
                *low, decimals, *high);
}

// "LABEL: R (median of each round's own ratio: R')" for the times a over b.
inline void PrintRatio(const std::string& label, const std::vector<double>& a, const std::vector<double>& b) {
    std::printf("%s: %.2f (median of each round's own ratio: %.2f)\n", label.c_str(), Median(a) / Median(b),
                MedianRatio(a, b));
}

}  // namespace bench
