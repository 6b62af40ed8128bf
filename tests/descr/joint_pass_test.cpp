// The one pass for a run of entries: which runs and texts it takes, and on
// random runs and texts, the same result, the same names found, the same
// growth past the limit and the same readings of the check as the entries
// applied one by one (the plain second implementation in tests/reference).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "descr/check/turn_check.h"
#include "descr/joint_pass.h"
#include "tests/reference/descr_reference.h"

using namespace descr;

namespace {

using TOutcome = TJointPass::TOutcome;

std::vector<TVariable> Split(const std::vector<std::string>& entries) {
    std::vector<TVariable> split;
    for (const std::string& entry : entries) split.push_back(SplitVariableEntry(entry));
    return split;
}

// The text at each entry's turn, one by one: the text given, then after each
// entry but the last.
std::vector<std::string> TextsAtTurns(const std::string& text, const std::vector<std::string>& entries) {
    std::vector<std::string> texts = {text};
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        texts.push_back(reference::ApplyEntries(texts.back(), {entries[i]}, std::string::npos).value());
    return texts;
}

// A value for each occurrence: entry e's k-th occurrence from the left gets
// Values[e][k % size], nothing leaving it as it is.
struct TValueEach final : public TJointValues {
    std::vector<std::vector<std::optional<std::string>>> Values;
    std::vector<std::size_t> Taken;  // by entry

    std::optional<std::string_view> ValueAt(std::size_t entry, std::size_t) override {
        const auto& value = Values[entry][Taken[entry]++ % Values[entry].size()];
        return value ? std::optional<std::string_view>(*value) : std::nullopt;
    }
};

// The plain rule with such values: each entry in turn over the whole text,
// its occurrences from the left, none overlapping, never inside what a value
// brought in. Gives the text at each entry's turn, and the end; `replaced`,
// by entry, whether it replaced an occurrence.
std::vector<std::string> EachOneByOne(const std::string& text, const std::vector<TVariable>& entries,
                                      const TValueEach& each, std::vector<bool>& replaced) {
    std::vector<std::string> texts = {text};
    replaced.assign(entries.size(), false);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string name(entries[e].Name);
        std::string done;
        std::size_t copied = 0;
        const std::string& from = texts.back();
        for (std::size_t at = name.empty() ? std::string::npos : from.find(name), k = 0; at != std::string::npos;
             at = from.find(name, at + name.size()), ++k) {
            const auto& value = each.Values[e][k % each.Values[e].size()];
            if (!value) continue;
            done += from.substr(copied, at - copied) + *value;
            copied = at + name.size();
            replaced[e] = true;
        }
        texts.push_back(done + from.substr(copied));
    }
    return texts;
}

}  // namespace

TEST(JointPass, RunsAndTextsItTakes) {
    struct TCase {
        const char* What;
        std::vector<std::string> Entries;
        std::string Text;
        std::optional<TOutcome> Outcome;  // none: no pass for the run
        std::string Result;               // with Replaced
    };
    const std::vector<TCase> cases = {
        {"names set apart", {"%a%=1", "%b%=22"}, "%a% и %b%, %a%.", TOutcome::Replaced, "1 и 22, 1."},
        {"at the text's ends", {"%a%=1", "%b%=22"}, "%b% %a%", TOutcome::Replaced, "22 1"},
        {"no name in the text", {"%a%=1"}, "текст", TOutcome::None, ""},
        {"an empty name does nothing", {"=x", "%a%=1"}, "%a%", TOutcome::Replaced, "1"},
        {"a value that holds an earlier name", {"%b%=2", "%a%=%b%"}, "%a% %b%", TOutcome::Replaced, "%b% 2"},
        {"an empty value", {"%a%=", "%b%=2"}, "%a% %b%", TOutcome::Replaced, " 2"},
        {"a value that holds a later name", {"%a%=x%b%", "%b%=2"}, "%a%", std::nullopt, ""},
        {"two names overlap", {"%a%=1", "%b%=2"}, "%a%b%", TOutcome::GaveUp, ""},
        {"a name inside another", {"DMG=1", "DMG2=2"}, "DMG2", TOutcome::GaveUp, ""},
        {"a byte of a name beside an occurrence", {"ab=1", "c=2"}, "c ab c", TOutcome::Replaced, "2 1 2"},
        {"a byte of a name right after one", {"ab=1", "c=2"}, "abc", TOutcome::GaveUp, ""},
        {"a name overlapping itself", {"aa=b"}, "aaa", TOutcome::GaveUp, ""},
        {"one name in two entries", {"%a%=1", "%a%=2"}, "%a%", TOutcome::GaveUp, ""},
        {"growing past the limit", {"%a%=1234567890"}, "%a% %a% %a%", TOutcome::TooLong, ""},
    };
    for (const TCase& test : cases) {
        const std::vector<TVariable> entries = Split(test.Entries);
        auto pass = TJointPass::For(entries, {});
        ASSERT_EQ(pass.has_value(), test.Outcome.has_value()) << test.What;
        if (!pass) continue;
        std::string out = "before";
        std::vector<unsigned char> found(entries.size(), 0);
        EXPECT_EQ(pass->Apply(test.Text, 30, out, found), *test.Outcome) << test.What;
        // Only Replaced writes `out`.
        EXPECT_EQ(out, *test.Outcome == TOutcome::Replaced ? test.Result : "before") << test.What;
    }
}

// The check's reading at an entry's turn: a name inside a word harms it; a
// name with another entry's occurrence within the reading's reach is left
// to the entries one by one, as that entry may change what the reading sees
// ("|" put before "n" makes "nурон" no word).
TEST(JointPass, ReadsTheTurnsTheCheckWatches) {
    struct TCase {
        const char* What;
        std::vector<std::string> Entries;
        std::string Text;
        TOutcome Outcome;
    };
    const std::vector<TCase> cases = {
        {"out of each other's reach", {"$x=1", "урон=5"}, "урон, и ещё $x", TOutcome::Replaced},
        {"the same entry near", {"$x=1", "урон=5"}, "урон урон", TOutcome::Replaced},
        {"an earlier entry after, beside a space", {"$x=1", "урон=5"}, "урон $x", TOutcome::Replaced},
        {"an earlier entry before, beside a letter", {"%x%=|", "урон=5"}, "%x%nурон", TOutcome::GaveUp},
        {"an earlier entry after a letter past ASCII", {"%y%=1", "$x=2"}, "$xы %y%", TOutcome::GaveUp},
        {"a later entry within reach", {"урон=5", "%x%=|"}, "%x%|nурон", TOutcome::Replaced},
        {"a tag an earlier value makes", {"%x%=|cff", "00=77"}, "%x%ff00ff", TOutcome::GaveUp},
        {"inside a word", {"$x=1", "урон=5"}, "уронa и ещё $x", TOutcome::Harmed},
        {"inside a word, the other entry", {"$x=1", "урон=5"}, "урон и ещё $xa", TOutcome::Harmed},
    };
    for (const TCase& test : cases) {
        const std::vector<TVariable> entries = Split(test.Entries);
        const std::vector<unsigned char> looks = {TurnLook(entries[0].Name), TurnLook(entries[1].Name)};
        auto pass = TJointPass::For(entries, looks);
        ASSERT_TRUE(pass.has_value()) << test.What;
        std::string out;
        std::vector<unsigned char> found(entries.size(), 0);
        EXPECT_EQ(pass->Apply(test.Text, 100, out, found), test.Outcome) << test.What;
    }
}

// Random runs and texts over a few bytes, so that names meet, overlap and
// touch values often; with the entries' values and with a value for each
// occurrence, with and without the check's readings, and limits that some
// runs pass.
TEST(JointPass, AsTheEntriesOneByOne) {
    const std::vector<std::string> pieces = {"a", "b", "%", "|", "n", "c", "ур", " ", ".", "\xFF"};
    unsigned seed = 2024;
    auto next = [&](unsigned bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    auto text = [&](unsigned maxPieces, unsigned kinds) {
        std::string made;
        for (unsigned i = 0, n = next(maxPieces + 1); i < n; ++i) made += pieces[next(kinds)];
        return made;
    };
    int taken = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::string> entryTexts;
        for (unsigned i = 0, n = 1 + next(4); i < n; ++i) entryTexts.push_back(text(3, 7) + "=" + text(3, 8));
        const std::vector<TVariable> entries = Split(entryTexts);
        std::vector<unsigned char> looks;
        if (round % 2 == 1)
            for (const TVariable& entry : entries) looks.push_back(TurnLook(entry.Name));
        const bool valueEach = round % 4 >= 2;
        TValueEach each;
        for (std::size_t e = 0; e < entries.size() && valueEach; ++e) {
            each.Values.emplace_back();
            for (int k = 0; k < 3; ++k)
                each.Values.back().push_back(next(4) == 0 ? std::nullopt : std::optional<std::string>(text(3, 8)));
        }
        auto pass = TJointPass::For(entries, looks);
        if (!pass) continue;
        for (int sample = 0; sample < 5; ++sample) {
            const std::string given = text(24, static_cast<unsigned>(pieces.size()));
            const std::size_t maxSize = valueEach ? 1000 : 8 + next(40);
            std::string out;
            std::vector<unsigned char> found(entries.size(), 0);
            each.Taken.assign(entries.size(), 0);
            const TOutcome outcome = pass->Apply(given, maxSize, out, found, valueEach ? &each : nullptr);
            if (outcome == TOutcome::GaveUp) continue;
            ++taken;
            std::vector<bool> replaced;
            const auto turns =
                valueEach ? EachOneByOne(given, entries, each, replaced) : TextsAtTurns(given, entryTexts);
            for (std::size_t i = 0; i < entries.size() && !valueEach; ++i)
                replaced.push_back(!entries[i].Name.empty() && turns[i].find(entries[i].Name) != std::string::npos);
            const auto expected = valueEach ? std::optional<std::string>(turns.back())
                                            : reference::ApplyEntries(given, entryTexts, maxSize);
            bool harmed = false;
            for (std::size_t i = 0; i < entries.size() && !looks.empty(); ++i)
                harmed =
                    harmed || (!entries[i].Name.empty() && ReadTurn(entries[i].Name, looks[i], turns[i], true).Any());
            const std::string where = "round " + std::to_string(round) + ", text «" + given + "»";
            if (outcome == TOutcome::TooLong) {
                EXPECT_FALSE(expected.has_value()) << where;
                continue;
            }
            ASSERT_TRUE(expected.has_value()) << where;
            if (outcome == TOutcome::Harmed) {
                EXPECT_TRUE(harmed) << where;
                continue;
            }
            EXPECT_FALSE(harmed) << where;
            EXPECT_EQ(outcome == TOutcome::None ? given : out, *expected) << where;
            for (std::size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(found[i] != 0, replaced[i]) << where << ", entry " << i;
        }
    }
    // The runs and texts above must reach the pass's work, not only its refusals.
    EXPECT_GT(taken, 3000);
}

// With a value for each occurrence, the replacing pass may stop part-way
// past the limit: near it, the pass leaves the run to the entries one by one.
TEST(JointPass, NearTheLimitWithAValueForEachOccurrence) {
    const std::vector<TVariable> entries = Split({"%a%=x"});
    auto pass = TJointPass::For(entries, {});
    ASSERT_TRUE(pass.has_value());
    TValueEach each;
    each.Values = {{"1234567890"}};
    for (const auto& [maxSize, outcome] : {std::pair{20u, TOutcome::Replaced}, std::pair{11u, TOutcome::GaveUp}}) {
        each.Taken.assign(1, 0);
        std::string out;
        std::vector<unsigned char> found(1, 0);
        EXPECT_EQ(pass->Apply("%a% b", maxSize, out, found, &each), outcome) << maxSize;
    }
}
