// The later names that hold each name: the same found by comparing pairs (a
// few names) and through the automaton (many).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "descr/check/holding_names.h"

using descr::THoldingNames;

namespace {

// For each index with holders: the index, and each holder as "name@index".
std::vector<std::pair<std::size_t, std::vector<std::string>>> Holding(const std::vector<std::string>& names) {
    const std::vector<std::string_view> views(names.begin(), names.end());
    const THoldingNames holding(views);
    std::vector<std::pair<std::size_t, std::vector<std::string>>> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto held = holding.NamesHolding(i);
        const auto at = holding.Holders(i);
        if (held.empty()) continue;
        std::vector<std::string> holders;
        for (std::size_t k = 0; k < held.size(); ++k)
            holders.push_back(std::string(held[k]) + "@" + std::to_string(at[k]));
        found.emplace_back(i, holders);
    }
    EXPECT_EQ(holding.Empty(), found.empty());
    return found;
}

}  // namespace

TEST(HoldingNames, LaterNamesThatHoldEachName) {
    // DMG is held by DMG2 (after it) and by xDMGx; DMG2 before DMG holds
    // nothing that comes after; equal names and the empty name hold nothing;
    // a name held twice over is listed once, at its first later index; a
    // Cyrillic name is held by a longer one.
    const std::vector<std::string> names = {"DMG", "", "DMG", "DMG2", "xDMGx", "DMG2", "урон", "урон_2", "D"};
    using TFound = std::vector<std::pair<std::size_t, std::vector<std::string>>>;
    const TFound expected = {
        {0, {"DMG2@3", "xDMGx@4"}},
        {2, {"DMG2@3", "xDMGx@4"}},
        {6, {"урон_2@7"}},
    };
    EXPECT_EQ(Holding(names), expected);

    // The same among 300 names, which the automaton pairs up: numbered names
    // of one length hold none of each other.
    std::vector<std::string> many;
    for (int i = 0; i < 300; ++i) many.push_back(std::string(1, 'n').append(std::to_string(1000 + i)));
    for (std::size_t i = 0; i < names.size(); ++i) many[i * 30] = names[i];
    TFound spread;
    for (const auto& [index, holders] : expected) {
        std::vector<std::string> moved;
        for (const std::string& holder : holders) {
            const std::size_t at = holder.rfind('@');
            moved.push_back(holder.substr(0, at + 1) + std::to_string(std::stoul(holder.substr(at + 1)) * 30));
        }
        spread.emplace_back(index * 30, moved);
    }
    EXPECT_EQ(Holding(many), spread);

    EXPECT_TRUE(Holding({"a", "b", "c"}).empty());
    EXPECT_TRUE(Holding({"ab", "a"}).empty());
}
