// Counting results for --stats and checking them against --max-bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Totals over the results, and the biggest few, gathered per batch of rows
// and merged in row order.
class TResultStats {
public:
    static constexpr std::size_t kBiggestShown = 5;

    void Add(std::string_view label, std::string_view result, std::size_t lookAlikeSaving);
    void AddFailure() { ++failed_; }
    void AddProblems(std::uint64_t count) { problems_ += count; }
    void Merge(const TResultStats& other);
    std::uint64_t Failures() const { return failed_; }
    std::uint64_t Problems() const { return problems_; }

    // Lines for standard error. `table`: per-row totals and the biggest rows;
    // otherwise the one result. `swapped`: whether -x was given. `checked`:
    // the check ran, and its count of problems is given.
    // `fit`: the swap was made only in the results too long, and how many
    // it changed is told.
    std::string Report(bool table, bool swapped, bool checked, bool fit = false) const;

private:
    struct TMeasured {
        std::string Label;
        std::size_t Characters = 0;
        std::size_t Bytes = 0;
    };
    void Consider(TMeasured measured);

    std::uint64_t rows_ = 0;
    std::uint64_t failed_ = 0;
    std::uint64_t problems_ = 0;
    std::uint64_t characters_ = 0;
    std::uint64_t bytes_ = 0;
    std::uint64_t saving_ = 0;
    std::uint64_t changed_ = 0;  // results the swap changed
    std::vector<TMeasured> biggest_;  // by bytes, biggest first; earlier rows first among equals
};

// The line naming a result over the limit, e.g. "строка 7 «fireball»: результат 412 байт, больше предела
// 400 (--max-bytes)."
std::string OverLimitMessage(std::string_view label, std::size_t bytes, std::size_t maxBytes);

}  // namespace cli
