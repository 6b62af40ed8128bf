// Which names of a list hold an earlier name of the list as a proper part:
// the pairs where applying the earlier entry can cut the later one's name
// ("DMG" applied before "DMG2" turns "DMG2" into "752"). Found from the names
// alone, once for a list, so that a list where no name holds another costs
// the generation nothing.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace descr {

class THoldingNames {
public:
    THoldingNames() = default;
    // `names` in the order their entries are applied; an empty name holds
    // and is held by nothing. The views must outlive this.
    explicit THoldingNames(std::span<const std::string_view> names);

    bool Empty() const { return later_.empty(); }
    // The distinct names after `index` that hold names[index] as a proper
    // part, and for each the first index after `index` that has it.
    std::span<const std::string_view> NamesHolding(std::size_t index) const;
    std::span<const std::size_t> Holders(std::size_t index) const;

private:
    void PairUp(std::span<const std::string_view> names);
    void PairUpThroughAutomaton(std::span<const std::string_view> names);

    std::vector<std::size_t> begin_;  // one more than the names; empty when no name holds another
    std::vector<std::string_view> names_;
    std::vector<std::size_t> later_;
};

}  // namespace descr
