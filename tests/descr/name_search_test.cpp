// The replacing pass must find exactly what a naive search finds, with either
// search, also once it has turned to its linear-time fallback; with a value
// for each occurrence, it puts in just those values.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "descr/replace_pass.h"

using namespace descr;

namespace {

std::string NaiveReplace(const std::string& text, const std::string& name, const std::string& value) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(name, pos)) != std::string::npos; pos = hit + name.size())
        out.append(text, pos, hit - pos).append(value);
    return out.append(text, pos);
}

std::string Replace(const std::string& text, const std::string& name, const std::string& value,
                    TSearchKind kind = TSearchKind::Fastest) {
    std::string out = "untouched";
    const auto outcome = ReplaceAllOccurrences(text, name, value, std::string::npos, out, kind);
    if (outcome == TReplaceOutcome::None) return text;
    return out;
}

}  // namespace

TEST(ReplaceAllOccurrences, MatchesNaiveSearchOnRandomSmallAlphabets) {
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        auto pick = [&](std::size_t length) {
            std::string s;
            for (std::size_t i = 0; i < length; ++i) s.push_back("ab"[random() % 2]);
            return s;
        };
        const std::string text = pick(random() % 600);
        const std::string name = pick(1 + random() % 6);
        const std::string value = pick(random() % 8);
        const auto kind = round % 2 == 0 ? TSearchKind::Fastest : TSearchKind::Portable;
        ASSERT_EQ(Replace(text, name, value, kind), NaiveReplace(text, name, value)) << text << " / " << name;
    }
}

TEST(ReplaceAllOccurrences, FindsANameAtEveryPlaceOfALongerText) {
    // Sparse text, as in real descriptions, where the filter skips long
    // stretches at once: an occurrence at each place, alone and followed by
    // a near miss and a second occurrence, must be found by both searches.
    for (const std::string name : {"%n", "%ab%", "%огонь12%"}) {
        const std::string nearMiss = name.substr(0, name.size() - 1) + "#";
        for (std::size_t at = 0; at + name.size() <= 200; ++at) {
            std::string text(200, '.');
            text.replace(at, name.size(), name);
            std::string twice = text + nearMiss + std::string(at % 70, '.') + name + "..";
            for (const auto kind : {TSearchKind::Fastest, TSearchKind::Portable}) {
                ASSERT_EQ(Replace(text, name, "<v>", kind), NaiveReplace(text, name, "<v>")) << name << " at " << at;
                ASSERT_EQ(Replace(twice, name, "", kind), NaiveReplace(twice, name, "")) << name << " at " << at;
            }
        }
    }
}

TEST(ReplaceAllOccurrences, TextsThatDefeatTheFilterStillMatchExactly) {
    // Every second place passes the two-byte filter and then matches for
    // hundreds of bytes before failing: the pass must turn to its fallback and
    // still find exactly the naive search's occurrences.
    std::string period;
    for (int i = 0; i < 250; ++i) period += "ac";
    const std::string name = period + "xc";
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "ac";
    const std::string withHits = text + name + text + name;
    // Once the fallback has taken over, an occurrence right after another.
    const std::string backToBack = text + name + name + "c" + name;
    for (const auto kind : {TSearchKind::Fastest, TSearchKind::Portable})
        for (const auto& t : {text, withHits, backToBack})
            EXPECT_EQ(Replace(t, name, "!", kind), NaiveReplace(t, name, "!"));
}

TEST(ReplaceAllOccurrences, TextsThatDefeatSkippingStillMatchExactly) {
    const std::string run(200000, 'a');
    const std::string half(500, 'a');
    const std::string names[] = {half + half + "b", "b" + half + half, half + "b" + half, half + half};
    for (const auto& name : names) {
        for (const auto& text : {run, run + "b" + run, half + "b" + half + run})
            for (const auto kind : {TSearchKind::Fastest, TSearchKind::Portable})
                EXPECT_EQ(Replace(text, name, "X", kind), NaiveReplace(text, name, "X")) << name.size();
    }
}

TEST(ReplaceAllOccurrences, ResumesExactlyWhereTheFilterGaveUp) {
    // Every second place of the "ab" run is a candidate that fails at its
    // second byte, which exhausts the filter's budget just before the real
    // occurrence; both searches must still find it, neither a byte early nor
    // a byte late.
    std::string text;
    for (int i = 0; i < 36; ++i) text += "ab";
    const std::string expected = text + "X" + "bababab";
    text += "acccccccccbb";
    text += "bababab";
    for (const auto kind : {TSearchKind::Fastest, TSearchKind::Portable}) {
        std::string out;
        ASSERT_EQ(ReplaceAllOccurrences(text, "acccccccccbb", "X", 1000, out, kind), TReplaceOutcome::Replaced);
        EXPECT_EQ(out, expected);
    }
}

TEST(ReplaceAllOccurrences, NoOccurrenceLeavesOutputAloneAndEmptyNameMatchesNothing) {
    std::string out = "keep";
    EXPECT_EQ(ReplaceAllOccurrences("abc", "x", "y", 100, out), TReplaceOutcome::None);
    EXPECT_EQ(ReplaceAllOccurrences("abc", "", "y", 100, out), TReplaceOutcome::None);
    EXPECT_EQ(out, "keep");
}

TEST(ReplaceAllOccurrences, StopsOnlyWhenGrowingPastTheLimit) {
    std::string out;
    EXPECT_EQ(ReplaceAllOccurrences("aaaa", "a", "bb", 8, out), TReplaceOutcome::Replaced);
    EXPECT_EQ(out, "bbbbbbbb");
    EXPECT_EQ(ReplaceAllOccurrences("aaaa", "a", "bb", 7, out), TReplaceOutcome::TooLong);
    // Shrinking or same-length passes never stop, even over the limit.
    EXPECT_EQ(ReplaceAllOccurrences("aaaa", "aa", "b", 1, out), TReplaceOutcome::Replaced);
    EXPECT_EQ(out, "bb");
}

namespace {

// Values by the occurrence's place; a place missing from the table is left.
class TValuesByPlace final : public TOccurrenceValues {
public:
    explicit TValuesByPlace(std::vector<std::pair<std::size_t, std::string>> values) : values_(std::move(values)) {}

    std::optional<std::string_view> ValueAt(std::size_t hit) override {
        asked_.push_back(hit);
        for (const auto& [place, value] : values_)
            if (place == hit) return value;
        return std::nullopt;
    }
    const std::vector<std::size_t>& Asked() const { return asked_; }

private:
    std::vector<std::pair<std::size_t, std::string>> values_;
    std::vector<std::size_t> asked_;
};

}  // namespace

TEST(ReplaceEachOccurrence, EachOccurrenceItsOwnValueOrLeftAlone) {
    TValuesByPlace values({{0, "xyz"}, {4, ""}, {6, "aa"}});
    std::string out;
    EXPECT_EQ(ReplaceEachOccurrence("a-a-a-a", "a", values, 100, out), TReplaceOutcome::Replaced);
    EXPECT_EQ(out, "xyz-a--aa");
    EXPECT_EQ(values.Asked(), (std::vector<std::size_t>{0, 2, 4, 6}));  // left to right, each once

    TValuesByPlace none({});
    EXPECT_EQ(ReplaceEachOccurrence("a-a", "a", none, 100, out), TReplaceOutcome::None);
    EXPECT_EQ(ReplaceEachOccurrence("a-a", "", none, 100, out), TReplaceOutcome::None);
}

TEST(ReplaceEachOccurrence, StopsOnlyWhenGrowingPastTheLimit) {
    TValuesByPlace grow({{0, "bb"}, {1, "bb"}, {2, "bb"}, {3, "b"}});
    std::string out;
    EXPECT_EQ(ReplaceEachOccurrence("aaaa", "a", grow, 7, out), TReplaceOutcome::Replaced);
    EXPECT_EQ(out, "bbbbbbb");
    EXPECT_EQ(ReplaceEachOccurrence("aaaa", "a", grow, 6, out), TReplaceOutcome::TooLong);
    // A result no longer than the text never stops, even over the limit.
    TValuesByPlace shrink({{0, ""}, {1, "bb"}, {2, "b"}, {3, ""}});
    EXPECT_EQ(ReplaceEachOccurrence("aaaa", "a", shrink, 1, out), TReplaceOutcome::Replaced);
    EXPECT_EQ(out, "bbb");
}
