// The automaton must report every occurrence of every name, overlapping ones
// included, each once and in the order of their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "descr/indexed/name_automaton.h"

using descr::TNameAutomaton;

TEST(NameAutomaton, ReportsWhatANaiveSearchFinds) {
    std::mt19937 random(99);
    const auto word = [&](std::string_view alphabet, std::size_t maxSize) {
        std::string w(1 + random() % maxSize, ' ');
        for (auto& c : w) c = alphabet[random() % alphabet.size()];
        return w;
    };
    for (int round = 0; round < 300; ++round) {
        // Few letters make names that are prefixes and suffixes of each other;
        // thousands of names make more nodes than get full rows.
        const std::string_view alphabet = round % 2 == 0 ? "ab" : "abcdefgh\xD0\xD1";
        std::vector<std::string> names;
        for (std::size_t i = 1 + random() % (round % 25 == 1 ? 4000 : 8); i > 0; --i)
            names.push_back(word(alphabet, 8));
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        const std::vector<std::string_view> views(names.begin(), names.end());
        const std::string text = word(alphabet, 300);

        std::vector<std::pair<std::size_t, std::uint32_t>> expected;  // (end, id)
        for (std::size_t end = 1; end <= text.size(); ++end)
            for (std::uint32_t id = 0; id < names.size(); ++id)
                if (end >= names[id].size() && text.compare(end - names[id].size(), names[id].size(), names[id]) == 0)
                    expected.emplace_back(end, id);
        std::vector<std::pair<std::size_t, std::uint32_t>> reported;
        const TNameAutomaton automaton(views);
        automaton.Scan(text, 0, [&](std::uint32_t id, std::size_t end) { reported.emplace_back(end, id); });
        ASSERT_TRUE(std::is_sorted(reported.begin(), reported.end(),
                                   [](const auto& a, const auto& b) { return a.first < b.first; }));
        std::sort(reported.begin(), reported.end());  // names ending at one place: any order
        ASSERT_EQ(reported, expected) << text;
    }
}
