// Finding the names that hold other names: each pair compared for a few
// names, the name automaton over many.
#include "descr/check/holding_names.h"

#include <algorithm>
#include <cstdint>

#include "descr/indexed/name_automaton.h"

namespace descr {

namespace {

// Up to this many distinct names, comparing every pair costs less than
// building the automaton, whose rows alone take a few hundred nanoseconds a
// node.
constexpr std::size_t kPairwiseNames = 256;

// For each distinct name (sorted, not empty), the other distinct names it
// holds as a proper part.
std::vector<std::vector<std::uint32_t>> HeldNames(std::span<const std::string_view> distinct) {
    std::vector<std::vector<std::uint32_t>> held(distinct.size());
    if (distinct.size() <= kPairwiseNames) {
        for (std::size_t outer = 0; outer < distinct.size(); ++outer) {
            for (std::size_t inner = 0; inner < distinct.size(); ++inner) {
                if (distinct[inner].size() < distinct[outer].size() &&
                    distinct[outer].find(distinct[inner]) != std::string_view::npos)
                    held[outer].push_back(static_cast<std::uint32_t>(inner));
            }
        }
        return held;
    }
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
    bool any = false;
    for (std::size_t outer = 0; outer < held.size(); ++outer) {
        for (const std::uint32_t inner : held[outer]) holders[inner].push_back(static_cast<std::uint32_t>(outer));
        any = any || !held[outer].empty();
    }
    if (!any) return;

    begin_.reserve(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        begin_.push_back(later_.size());
        if (names[i].empty()) continue;
        for (const std::uint32_t outer : holders[nameOf[i]]) {
            const auto& have = indices[outer];
            const auto next = std::upper_bound(have.begin(), have.end(), i);
            if (next == have.end()) continue;
            names_.push_back(distinct[outer]);
            later_.push_back(*next);
        }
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
