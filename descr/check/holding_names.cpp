// Finding the names that hold other names: each pair compared for a few
// names, the name automaton over many.
#include "descr/check/holding_names.h"

#include <algorithm>
#include <cstdint>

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

// For each distinct name (sorted, not empty), the other distinct names it
// holds as a proper part, through the automaton.
std::vector<std::vector<std::uint32_t>> HeldNames(std::span<const std::string_view> distinct) {
    std::vector<std::vector<std::uint32_t>> held(distinct.size());
    std::size_t bytes = 0;
    for (const auto name : distinct) bytes += name.size();
    if (bytes >= TNameAutomaton::kMaxNameBytes) return held;
    const TNameAutomaton automaton(distinct);
    for (std::size_t outer = 0; outer < distinct.size(); ++outer) {
        auto& into = held[outer];
        automaton.Scan(distinct[outer], 0, [&](std::uint32_t inner, std::size_t) {
            if (inner != outer && std::find(into.begin(), into.end(), inner) == into.end()) into.push_back(inner);
        });
    }
    return held;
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

void THoldingNames::PairUpThroughAutomaton(std::span<const std::string_view> names) {
    // The distinct names, and for each the indices that have it, in order.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
    std::vector<std::string_view> distinct;
    std::vector<std::vector<std::size_t>> indices;
    std::vector<std::uint32_t> nameOf(names.size(), 0);
    for (const std::size_t i : order) {
        if (distinct.empty() || distinct.back() != names[i]) {
            distinct.push_back(names[i]);
            indices.emplace_back();
        }
        nameOf[i] = static_cast<std::uint32_t>(distinct.size() - 1);
        indices.back().push_back(i);
    }

    // Turned round: for each distinct name, the names that hold it.
    const auto held = HeldNames(distinct);
    std::vector<std::vector<std::uint32_t>> holders(distinct.size());
    for (std::size_t outer = 0; outer < held.size(); ++outer)
        for (const std::uint32_t inner : held[outer]) holders[inner].push_back(static_cast<std::uint32_t>(outer));

    begin_.reserve(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        begin_.push_back(later_.size());
        if (names[i].empty()) continue;
        const std::size_t first = later_.size();
        for (const std::uint32_t outer : holders[nameOf[i]]) {
            const auto& have = indices[outer];
            const auto next = std::upper_bound(have.begin(), have.end(), i);
            if (next == have.end()) continue;
            later_.push_back(*next);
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
