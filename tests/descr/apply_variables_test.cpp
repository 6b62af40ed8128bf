// The index must give the plain pass's bytes, and its refusals, on every
// input: random lists over small alphabets, cut into chunks of every size
// from one byte, with duplicate names, values that make new occurrences and
// a growth limit within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "descr/apply_variables.h"

using namespace descr;

namespace {

struct TCase {
    std::string text;
    std::vector<std::string> entries;
};

TDescrResult Apply(const TCase& c, TApplyTuning tuning, TApplyTrace* trace = nullptr) {
    return ApplyVariablesWith(c.text, TVariableList(c.entries), tuning, trace);
}

void ExpectSameAsPlain(const TCase& c, TApplyTuning tuning) {
    TApplyTuning plain = tuning;
    plain.Route = TApplyRoute::Plain;
    const auto expected = Apply(c, plain);
    const auto got = Apply(c, tuning);
    std::string entries;
    for (const auto& entry : c.entries) entries.append("[").append(entry).append("] ");
    ASSERT_EQ(got.Error, expected.Error) << c.text << " / " << entries << " / chunk " << tuning.ChunkSize;
    ASSERT_EQ(got.Text, expected.Text) << c.text << " / " << entries << " / chunk " << tuning.ChunkSize;
}

class TCaseMaker {
public:
    explicit TCaseMaker(unsigned seed) : random_(seed) {}

    std::size_t Below(std::size_t n) { return random_() % n; }

    std::string Word(std::string_view alphabet, std::size_t maxSize) {
        std::string word;
        for (std::size_t i = Below(maxSize + 1); i > 0; --i) word.push_back(alphabet[Below(alphabet.size())]);
        return word;
    }

    // Names of one to five letters, sometimes much longer; values that are
    // often built of the same letters, sometimes empty or long.
    TCase Make() {
        const std::string_view alphabet = Below(2) == 0 ? "ab" : "abc";
        TCase c;
        c.text = Word(alphabet, 300);
        const std::size_t count = 1 + Below(12);
        for (std::size_t i = 0; i < count; ++i) {
            std::string name = Below(10) == 0 ? Word(alphabet, 40) : Word(alphabet, 5);
            if (name.empty() && Below(4) != 0) name.push_back('a');
            std::string value = Below(3) == 0 ? Word(alphabet, 60) : Word(alphabet, 6);
            if (!c.entries.empty() && Below(5) == 0) name = c.entries[Below(c.entries.size())].substr(0, 1);
            c.entries.push_back(name.append("=").append(value));
        }
        return c;
    }

private:
    std::mt19937 random_;
};

}  // namespace

TEST(ApplyVariablesIndexed, MatchesThePlainPassOnRandomLists) {
    TCaseMaker maker(20240611);
    const std::size_t chunkSizes[] = {1, 2, 3, 5, 8, 16, 64, 256};
    for (int round = 0; round < 4000; ++round) {
        const TCase c = maker.Make();
        TApplyTuning tuning;
        // Now and then the guarded way, which may hand over to the plain pass.
        tuning.Route = maker.Below(4) == 0 ? TApplyRoute::Auto : TApplyRoute::Indexed;
        tuning.PlainBelow = 0;
        tuning.ChunkSize = chunkSizes[maker.Below(std::size(chunkSizes))];
        // A limit a little above or below the text, so that growth stops now
        // and then, sometimes right at the limit.
        tuning.MaxSize = c.text.size() + maker.Below(64);
        if (maker.Below(4) == 0) tuning.MaxSize -= std::min(tuning.MaxSize, maker.Below(80));
        tuning.Search = maker.Below(2) == 0 ? TSearchKind::Fastest : TSearchKind::Portable;
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsPlain(c, tuning));
    }
}

TEST(ApplyVariablesIndexed, MatchesThePlainPassOnLongTexts) {
    // Long enough for the first pass to take the text as two halves. Names
    // that occur only once, across the middle or near it, must still be found.
    TCaseMaker maker(77);
    for (std::size_t shift = 0; shift < 8; ++shift) {
        TCase c;
        while (c.text.size() < 40000) c.text += maker.Word("abc", 200);
        c.text.replace(c.text.size() / 2 - shift, 6, "xyzxyz");
        c.entries = {"zx=Q", "yzQ=R", "xy=", "z=xyz", "ab=ba", "c=cc", "bac=c"};
        TApplyTuning tuning;
        tuning.Route = TApplyRoute::Indexed;
        tuning.ChunkSize = shift % 2 == 0 ? 256 : 16;
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsPlain(c, tuning));
    }
}

TEST(ApplyVariablesIndexed, OnlyGrowthPastTheLimitStops) {
    // The text is already longer than the limit, as typed text may be: entries
    // that do not grow it pass, an entry that grows it stops, even by a byte.
    struct Case {
        std::vector<std::string> entries;
        bool ok;
    };
    const Case cases[] = {
        {{"a=b", "bb=c", "x=xxxx"}, true},  // same length, shrinking, growing but absent
        {{"a=ab"}, false},
        {{"aa=a", "a=ab"}, false},
    };
    for (const auto route : {TApplyRoute::Plain, TApplyRoute::Indexed}) {
        for (const auto& c : cases) {
            TApplyTuning tuning;
            tuning.Route = route;
            tuning.ChunkSize = 7;
            tuning.MaxSize = 50;
            const auto result = Apply({std::string(60, 'a'), c.entries}, tuning);
            EXPECT_EQ(result.Error, c.ok ? "" : kMsgDescrTooLong) << c.entries[0];
        }
    }
}

TEST(ApplyVariablesIndexed, HandsOverToThePlainPassWhenValuesMakeEveryChunkMatch) {
    // The index finds the one x; its value then fills chunks with letters
    // that the next hundred entries swap back and forth.
    std::string text(4000, 'c');
    text[1000] = 'x';
    TCase c{text, {"x=" + std::string(2000, 'a')}};
    for (int i = 0; i < 50; ++i) {
        c.entries.push_back("a=b");
        c.entries.push_back("b=a");
    }
    TApplyTuning tuning;
    tuning.PlainBelow = 0;
    TApplyTrace trace;
    ASSERT_NO_FATAL_FAILURE(ExpectSameAsPlain(c, tuning));
    Apply(c, tuning, &trace);
    EXPECT_TRUE(trace.Indexed);
    EXPECT_TRUE(trace.PlainFrom.has_value());
}
