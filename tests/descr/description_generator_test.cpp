// The generator's three steps and their order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "descr/apply_variables.h"
#include "descr/descr_lines.h"
#include "descr/generate_description.h"
#include "descr/look_alikes.h"

using namespace descr;

namespace {

TVariableList Vars(std::vector<std::string> entries) {
    return TVariableList(std::move(entries));
}

std::string Generate(std::vector<std::string_view> lines, const TVariableList& vars, TDescrOptions options) {
    const auto result = GenerateDescription(lines, vars, options);
    EXPECT_TRUE(result.Ok());
    return result.Text;
}

}  // namespace

TEST(JoinDescrLines, WithAndWithoutTheLineTag) {
    using Lines = std::vector<std::string_view>;
    struct Case {
        Lines lines;
        std::string_view withTag, without;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"one"}, "one", "one"},
        {{"a", "", "b"}, "a|n|nb", "ab"},
        {{"a", "b", ""}, "a|nb|n", "ab"},
        {{"", ""}, "|n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinDescrLines(c.lines, true), c.withTag);
        EXPECT_EQ(JoinDescrLines(c.lines, false), c.without);
    }
}

TEST(ApplyVariables, ListOrderLeftToRightNoRescan) {
    struct Case {
        std::vector<std::string> entries;
        std::string_view text, expected;
    };
    const Case cases[] = {
        {{"x=xx"}, "x x", "xx xx"},
        {{"a=b", "b=c"}, "ab", "cc"},
        {{"b=c", "a=b"}, "ab", "bc"},
        {{"hp=10"}, "HP hp", "HP 10"},
        {{"n=X"}, "a|nb", "a|Xb"},
        {{"aa=b"}, "aaa", "ba"},     // non-overlapping, from the left
        {{"=a=b"}, "=a a", "=a a"},  // empty name replaces nothing
        {{"a=b=c"}, "a", "b=c"},     // value keeps its "="
        {{"сила=10", "ловк=5"}, "сила ловк", "10 5"},
        {{"hp=1", "hp=2"}, "hp", "1"},  // the first entry wins, the second finds nothing
    };
    for (const auto& c : cases) {
        const auto result = ApplyVariables(std::string(c.text), Vars(c.entries));
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.Text, c.expected) << c.text;
    }
}

TEST(ApplyVariables, RunawayGrowthStopsWithAMessageInsteadOfExhaustingMemory) {
    // Forty doublings of one letter would need a terabyte.
    const auto result = ApplyVariables("a", Vars(std::vector<std::string>(40, "a=aa")));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error, "Описание получается слишком длинным!");
    EXPECT_TRUE(result.Text.empty());

    // Twenty-four doublings give exactly the limit, which is allowed.
    const auto atLimit = ApplyVariables("a", Vars(std::vector<std::string>(24, "a=aa")));
    ASSERT_TRUE(atLimit.Ok());
    EXPECT_EQ(atLimit.Text.size(), kMaxDescrSize);
}

TEST(ReplaceLookAlikes, ExactlyTheSeventeenLetters) {
    EXPECT_EQ(ReplaceLookAlikes("аАеорсНВМСХхКОТРЕ"), "aAeopcHBMCXxKOTPE");
    // Look-alikes in some fonts only, other Cyrillic, Latin and the rest stay.
    const std::string_view kept = "уУкмнтвЁёПпиИбБ ABC xyz 123 |n ∑ 😀 ѐ ё";
    EXPECT_EQ(ReplaceLookAlikes(kept), kept);
    EXPECT_EQ(ReplaceLookAlikes("Привет"), "Пpивeт");
    EXPECT_EQ(ReplaceLookAlikes(""), "");
    // A lone lead byte at the end is kept as it is.
    EXPECT_EQ(ReplaceLookAlikes("a\xD0"), "a\xD0");
}

TEST(ReplaceLookAlikes, AnyBytesAsTheLetterByLetterRuleSwapsThem) {
    // The rule, one place at a time: a look-alike's two bytes become its
    // Latin letter, every other byte stays.
    const std::string_view letters[] = {"а", "А", "е", "о", "р", "с", "Н", "В", "М",
                                        "С", "Х", "х", "К", "О", "Т", "Р", "Е"};
    const std::string_view latin = "aAeopcHBMCXxKOTPE";
    const auto swapOneByOne = [&](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t found = std::size(letters);
            for (std::size_t k = 0; k < std::size(letters); ++k)
                if (text.substr(i, 2) == letters[k]) found = k;
            out.push_back(found < std::size(letters) ? latin[found] : text[i]);
            i += found < std::size(letters) ? 2 : 1;
        }
        return out;
    };
    // Bytes that make look-alikes, other Cyrillic letters and broken ones,
    // and ASCII bytes whose low six bits are a look-alike's second byte's.
    const std::string_view pieces[] = {"\xD0", "\xD1", "\x80", "\x81", "\x85", "\x90", "\xB0", "\xBE", "\xBF",
                                       "\x92", "\x95", "\xA1", "\xB5", "\x8F", "\x50", "\x10", "a",    " "};
    std::mt19937 random(4);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (std::size_t i = random() % 200; i > 0; --i) text.append(pieces[random() % std::size(pieces)]);
        ASSERT_EQ(ReplaceLookAlikes(text), swapOneByOne(text)) << testing::PrintToString(text);
    }
}

TEST(GenerateDescription, StepsRunInOrder) {
    const TDescrOptions none{}, both{true, true}, tagOnly{true, false};
    EXPECT_EQ(Generate({}, {}, none), "");
    EXPECT_EQ(Generate({}, {}, both), "");
    EXPECT_EQ(Generate({"Сила: str", "Мана"}, Vars({"str=10"}), both), "Cилa: 10|nMaнa");
    // Variables see the joined text, tags included.
    EXPECT_EQ(Generate({"a", "b"}, Vars({"|n=, "}), tagOnly), "a, b");
    // Variables apply before the look-alikes: a Cyrillic name still matches.
    EXPECT_EQ(Generate({"Броня"}, Vars({"Броня=Armor"}), both), "Armor");
    // A value that brings in Cyrillic look-alikes has them replaced too.
    EXPECT_EQ(Generate({"x"}, Vars({"x=Ох"}), both), "Ox");
}

TEST(GenerateDescription, TooLongStopsBeforeTheLookAlikes) {
    // Twenty-four doublings of the two-byte Cyrillic "а" give 32 MiB; with the
    // one-byte Latin "a" swapped in they would give 16 MiB, which fits. The
    // limit holds for the text before the look-alikes.
    const auto result = GenerateDescription(std::vector<std::string_view>{"а"},
                                            Vars(std::vector<std::string>(24, "а=аа")), {false, true});
    EXPECT_EQ(result.Error, kMsgDescrTooLong);
    EXPECT_TRUE(result.Text.empty());
}
