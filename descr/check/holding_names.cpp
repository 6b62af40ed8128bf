// Finding the names that hold other names: each pair compared for a few
// names, the name automaton over many.
#include "descr/check/holding_names.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "descr/indexed/name_automaton.h"

namespace descr {

namespace {

// Up to this many names, comparing every pair costs less than building the
// automaton, whose rows alone take a few hundred nanoseconds a node.
constexpr std::size_t kPairwiseNames = 256;

// A byte's low six bits, as a set: a name whose set is not within another's
// cannot be part of it, which most pairs of names fail at once.
std::uint64_t ByteSet(std::string_view name) {
    std::uint64_t set = 0;
    for (const char c : name) set |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63);
    return set;
}

}  // namespace

THoldingNames::THoldingNames(std::span<const std::string_view> names) {
    if (names.size() < 2) return;
    if (names.size() <= kPairwiseNames) {
        PairUp(names);
    } else {
        PairUpThroughAutomaton(names);
    }
    if (later_.empty()) begin_.clear();
}

void THoldingNames::PairUp(std::span<const std::string_view> names) {
    std::vector<std::uint64_t> sets(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) sets[i] = ByteSet(names[i]);
    begin_.reserve(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        begin_.push_back(later_.size());
        if (names[i].empty()) continue;
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[j].size() <= names[i].size() || (sets[i] & ~sets[j]) != 0) continue;
            if (names[j].find(names[i]) == std::string_view::npos) continue;
            const auto listed = std::span<const std::string_view>(names_).subspan(begin_.back());
            if (std::find(listed.begin(), listed.end(), names[j]) != listed.end()) continue;
            names_.push_back(names[j]);
            later_.push_back(j);
        }
    }
    begin_.push_back(later_.size());
}

// All in flat arrays, so that a hundred thousand names cost a few sorts and
// passes rather than an allocation each.
void THoldingNames::PairUpThroughAutomaton(std::span<const std::string_view> names) {
    // The indices sorted by name, then by index: each distinct name's indices
    // are a run of `order`, in order.
    std::vector<std::size_t> order;
    order.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return names[a] != names[b] ? names[a] < names[b] : a < b; });
    std::vector<std::string_view> distinct;
    std::vector<std::size_t> runStart;  // in `order`, one more than the distinct names
    std::vector<std::uint32_t> nameOf(names.size(), 0);
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::string_view name = names[order[k]];
        if (distinct.empty() || distinct.back() != name) {
            distinct.push_back(name);
            runStart.push_back(k);
            bytes += name.size();
        }
        nameOf[order[k]] = static_cast<std::uint32_t>(distinct.size() - 1);
    }
    runStart.push_back(order.size());
    if (bytes >= TNameAutomaton::kMaxNameBytes) return;

    // Each distinct name through the automaton: (inner, outer) for each other
    // name inside it, each pair once.
    const TNameAutomaton automaton(distinct);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    std::vector<std::uint32_t> lastOuter(distinct.size(), UINT32_MAX);
    for (std::uint32_t outer = 0; outer < distinct.size(); ++outer) {
        automaton.Scan(distinct[outer], 0, [&](std::uint32_t inner, std::size_t) {
            if (inner == outer || lastOuter[inner] == outer) return;
            lastOuter[inner] = outer;
            pairs.emplace_back(inner, outer);
        });
    }
    if (pairs.empty()) return;
    std::sort(pairs.begin(), pairs.end());

    begin_.reserve(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        begin_.push_back(later_.size());
        if (names[i].empty()) continue;
        const std::size_t first = later_.size();
        const auto inner = nameOf[i];
        auto pair = std::lower_bound(pairs.begin(), pairs.end(), std::pair<std::uint32_t, std::uint32_t>(inner, 0));
        for (; pair != pairs.end() && pair->first == inner; ++pair) {
            // The first index after i with the holding name.
            const auto run = order.begin() + static_cast<std::ptrdiff_t>(runStart[pair->second]);
            const auto runEnd = order.begin() + static_cast<std::ptrdiff_t>(runStart[pair->second + 1]);
            const auto next = std::upper_bound(run, runEnd, i);
            if (next != runEnd) later_.push_back(*next);
        }
        // In the order the holders are applied, as the pairs compared give them.
        std::sort(later_.begin() + static_cast<std::ptrdiff_t>(first), later_.end());
        for (std::size_t k = first; k < later_.size(); ++k) names_.push_back(names[later_[k]]);
    }
    begin_.push_back(later_.size());
}

std::span<const std::string_view> THoldingNames::NamesHolding(std::size_t index) const {
    if (begin_.empty()) return {};
    return std::span<const std::string_view>(names_).subspan(begin_[index], begin_[index + 1] - begin_[index]);
}

std::span<const std::size_t> THoldingNames::Holders(std::size_t index) const {
    if (begin_.empty()) return {};
    return std::span<const std::size_t>(later_).subspan(begin_[index], begin_[index + 1] - begin_[index]);
}

}  // namespace descr
