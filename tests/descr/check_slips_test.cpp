// The check's problems about slips a modder makes: "|" and a letter that is no
// tag, an entry that takes a tag apart, a name inside a word, a name given
// twice. Each with the cases that must not be reported beside the ones that
// must, the same whichever way the entries are applied.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "descr/apply_variables.h"
#include "descr/check/entry_watch.h"
#include "descr/descr_lines.h"
#include "descr/description_check.h"
#include "descr/generation.h"
#include "descr/row_generator.h"
#include "tests/descr/table_rows.h"

using namespace descr;

namespace {

std::vector<TEntryOrigin> Arguments(std::size_t count) {
    std::vector<TEntryOrigin> origins;
    for (std::size_t i = 0; i < count; ++i) origins.push_back({"аргумент " + std::to_string(i + 1), true, false});
    return origins;
}

struct TChecked {
    std::string Result;
    std::vector<std::string> Problems;  // the texts
    std::vector<TProblemKind> Kinds;
};

TChecked Check(std::string_view text, const std::vector<std::string>& entries, bool extend = false) {
    const auto lines = SplitDescrText(text);
    const TVariableList list(entries);
    const std::vector<TVariable> split = list.Split();
    const std::vector<TEntryOrigin> origins = Arguments(entries.size());
    const auto checked = Generate({lines, split, origins, {{.ExtendDescr = extend}, true, false}});
    TChecked out{checked.Result.Text, {}, {}};
    EXPECT_TRUE(checked.Result.Ok()) << text;
    for (const auto& problem : checked.Problems) {
        out.Problems.push_back(problem.Text);
        out.Kinds.push_back(problem.Kind);
    }
    return out;
}

// Only the problems of one kind.
std::vector<std::string> OfKind(const TChecked& checked, TProblemKind kind) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < checked.Problems.size(); ++i)
        if (checked.Kinds[i] == kind) texts.push_back(checked.Problems[i]);
    return texts;
}

}  // namespace

TEST(CheckSlips, LetterAfterBarThatMakesNoTag) {
    const std::string latinAdvice = "Теги игры — «|n», «|r» и «|cAARRGGBB»: исправьте букву после «|».";
    struct Case {
        std::string_view text;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        // A Cyrillic «с» typed for "c": the game shows the tag as text.
        {"|сffffcc00Золото|r",
         {"символ 1: «|с» — не тег игры, она покажет его как текст: «|сffffcc00Золо…». Здесь русская буква «с», а не "
          "латинская. Скорее всего, имелся в виду «|c»: наберите его в английской раскладке."}},
        {"a|Сff0000ff",
         {"символ 2: «|С» — не тег игры, она покажет его как текст: «a|Сff0000ff». Здесь русская буква «С», а не "
          "латинская. Скорее всего, имелся в виду «|C»: наберите его в английской раскладке."}},
        // The Russian layout's keys for n and r.
        {"Урон|тдалее",
         {"символ 5: «|т» — не тег игры, она покажет его как текст: «Урон|тдалее». Скорее всего, имелся в виду "
          "«|n»: наберите его в английской раскладке."}},
        {"x|К", {"символ 2: «|К» — не тег игры, она покажет его как текст: «x|К». Скорее всего, имелся в виду «|r»: "
                 "наберите его в английской раскладке."}},
        {"|x и |Ж",
         {"символ 1: «|x» — не тег игры, она покажет его как текст: «|x и |Ж». " + latinAdvice,
          "символ 6: «|Ж» — не тег игры, она покажет его как текст: «|x и |Ж». " + latinAdvice}},
        // Tags, "|" before no letter, and "|" at the end: nothing.
        {"|n|N|r|R|cffffcc00a|r|Cffffcc00b", {}},
        {"| а || б |5 |. |", {}},
        {"|||n", {}},
    };
    for (const Case& c : cases) {
        for (const bool extend : {false, true}) {
            const auto checked = Check(c.text, {});
            EXPECT_EQ(OfKind(Check(c.text, {}, extend), TProblemKind::UnknownTag), c.problems) << c.text << extend;
        }
    }
    // Judged before the look-alike swap, which turns «|с» into a working "|c".
    const auto swapped = Check("|сffffcc00Золото|r", {}, true);
    EXPECT_EQ(swapped.Result, "|cffffcc00Зoлoтo|r");
    EXPECT_EQ(swapped.Problems.size(), 1u);
    // A value can bring the slip in: it is read in the working text.
    EXPECT_EQ(OfKind(Check("X", {"X=|т"}), TProblemKind::UnknownTag).size(), 1u);
}

TEST(CheckSlips, EntryThatTakesATagApart) {
    struct Case {
        std::string_view text;
        std::vector<std::string> entries;
        std::string_view result;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"A|nB",
         {"n=5"},
         "A|5B",
         {"переменная «n» (аргумент 1) заменяет часть тега «|n»: «A|nB», и тег сломается. Переименуйте переменную "
          "так, чтобы её имя не задевало теги, например «{n}»."}},
        {"|cffffcc00Урон|r",
         {"r=5"},
         "|cffffcc00Урон|5",
         {"переменная «r» (аргумент 1) заменяет часть тега «|r»: «…ffffcc00Урон|r», и тег сломается. Переименуйте "
          "переменную так, чтобы её имя не задевало теги, например «{r}»."}},
        // The colour's digits, and a name that ends in the tag's "|".
        {"x |cffffcc00Урон|r",
         {"ffcc=1"},
         "x |cff100Урон|r",
         {"переменная «ffcc» (аргумент 1) заменяет часть тега «|cffffcc00»: «x |cffffcc00Урон|r», и тег "
          "сломается. Переименуйте переменную так, чтобы её имя не задевало теги, например «{ffcc}»."}},
        {"Урон:|n5",
         {"Урон:|=Урон "},
         "Урон n5",
         {"переменная «Урон:|» (аргумент 1) заменяет часть тега «|n»: «Урон:|n5», и тег сломается. Переименуйте "
          "переменную так, чтобы её имя не задевало теги, например «{Урон:|}»."}},
        // Reported once per entry, at the first tag it takes apart.
        {"|n|n", {"n=5"}, "|5|5", {"переменная «n» (аргумент 1) заменяет часть тега «|n»: «|n|n», и тег сломается. "
                                   "Переименуйте переменную так, чтобы её имя не задевало теги, например «{n}»."}},
        // Whole tags replaced on purpose, names beside tags, and "|N",
        // which is no tag: nothing.
        {"a|nb", {"|n= "}, "a b", {}},
        {"|cffffcc00a|r", {"|cffffcc00=|cff00ff00"}, "|cff00ff00a|r", {}},
        {"DMG|n{n}|r", {"DMG=5", "{n}=6"}, "5|n6|r", {}},
        {"|N x", {"N=1"}, "|1 x", {}},
    };
    for (const Case& c : cases) {
        const auto checked = Check(c.text, c.entries);
        EXPECT_EQ(checked.Result, c.result) << c.text;
        EXPECT_EQ(OfKind(checked, TProblemKind::EatenTag), c.problems) << c.text;
        EXPECT_TRUE(OfKind(checked, TProblemKind::NameInsideWord).empty()) << c.text;
    }
}

TEST(CheckSlips, NameInsideAWord) {
    const std::string advice = ". Если это не опечатка, дайте переменной имя, которого нет в словах, например ";
    struct Case {
        std::string_view text;
        std::vector<std::string> entries;
        std::vector<std::string> problems;
    };
    std::string many;
    for (int i = 0; i < 1200; ++i) many += "xDMG ";
    const Case cases[] = {
        {"Сила урона растёт",
         {"урон=75"},
         {"переменная «урон» (аргумент 1) заменила часть слова: «урон» внутри «урона»" + advice +
          "«{урон}» или «$урон$»."}},
        {"Герой армии: Герой",
         {"Герой=Артас"},
         {}},
        {"DMG, xDMG и DMGy; DMG",
         {"DMG=1"},
         {"переменная «DMG» (аргумент 1) заменила часть слова: «DMG» внутри «xDMG» (всего в 2 словах)" + advice +
          "«{DMG}» или «$DMG$»."}},
        // Counts grouped as sizes are.
        {many,
         {"DMG=1"},
         {"переменная «DMG» (аргумент 1) заменила часть слова: «DMG» внутри «xDMG» (всего в 1\u00A0200 словах)" +
          advice + "«{DMG}» или «$DMG$»."}},
        // Names that begin and end with no letter, names beside digits,
        // spaces, punctuation and tags: nothing.
        {"{урон}а $урон$а", {"{урон}=1", "$урон$=2"}, {}},
        {"DMG x 75DMG (DMG). DMG5", {"DMG=1"}, {}},
        {"|nурон|r |cffffccffурон|r", {"урон=1"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfKind(Check(c.text, c.entries), TProblemKind::NameInsideWord), c.problems) << c.text.substr(0, 30);
    }
}

TEST(CheckSlips, NameGivenTwice) {
    const auto twice = Check("Урон: DMG", {"DMG=75", "DMG=80"});
    EXPECT_EQ(twice.Result, "Урон: 75");
    EXPECT_EQ(twice.Problems,
              std::vector<std::string>{"переменная «DMG» (аргумент 2) повторяет имя переменной «DMG» (аргумент 1), "
                                       "которая применяется раньше и уже заменила это имя везде, так что вторая не "
                                       "применится. Уберите одну из них или переименуйте."});
    // Each repeat names the first; the name, absent from the text, is not
    // reported unused for a repeat.
    const auto thrice = Check("текст", {"a=1", "b=2", "a=3", "a=4"});
    ASSERT_EQ(thrice.Kinds, (std::vector<TProblemKind>{TProblemKind::RepeatedName, TProblemKind::RepeatedName,
                                                       TProblemKind::UnusedEntry, TProblemKind::UnusedEntry}));
    EXPECT_NE(thrice.Problems[0].find("«a» (аргумент 3) повторяет имя переменной «a» (аргумент 1)"),
              std::string::npos);
    EXPECT_NE(thrice.Problems[1].find("«a» (аргумент 4) повторяет имя переменной «a» (аргумент 1)"),
              std::string::npos);
    // A repeat that does apply (the first brought its name back): nothing.
    EXPECT_TRUE(Check("DMG", {"DMG=DMG!", "DMG=2"}).Problems.empty());
    // The window's list: its rows.
    const std::vector<std::string_view> lines = {"DMG"};
    const auto listed = GenerateCheckedDescription(lines, TVariableList({"DMG=1", "x=2", "DMG=3"}), {});
    ASSERT_EQ(listed.Problems.size(), 1u);
    EXPECT_EQ(listed.Problems[0].Text.find(
                  "переменная «DMG» (строка 3 списка) повторяет имя переменной «DMG» (строка 1 списка)"),
              0u);
    // Its row numbers grouped as every number in a message is.
    std::vector<std::string> longList = {"DMG=1"};
    for (int i = 0; i < 1'000; ++i) longList.push_back(std::string("v").append(std::to_string(i)).append("=2"));
    longList.push_back("DMG=3");
    const auto longListed = GenerateCheckedDescription(lines, TVariableList(longList), {});
    ASSERT_EQ(longListed.Problems.size(), 1u);
    EXPECT_EQ(longListed.Problems[0].Text.find("переменная «DMG» (строка 1\u00A0002 списка) повторяет имя переменной "
                                               "«DMG» (строка 1 списка)"),
              0u);
}

// The plain pass and the index, forced, over texts long enough to span many
// chunks: the same new problems, and a watch with no problem list stops at
// the first of them.
TEST(CheckSlips, EitherWayOfApplyingSeesTheSame) {
    const std::string filler(300, '.');
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {filler + "A|nB" + filler + "урона", {"q=1", "n=5", "урон=7"}},
        {filler + "Z" + filler + "|cffffcc00x|r", {"Z=xурон", "урон=1", "ffcc=2"}},
        {filler + "DMG x" + filler + "{урон}а", {"DMG=1", "{урон}=2"}},
    };
    for (const auto& [text, list] : cases) {
        std::vector<TVariable> entries;
        std::vector<std::string_view> names;
        for (const auto& entry : list) {
            entries.push_back(SplitVariableEntry(entry));
            names.push_back(entries.back().Name);
        }
        const TVariableCheck check(names, Arguments(list.size()));
        std::vector<std::string> first;
        bool any = false;
        for (const TApplyRoute route : {TApplyRoute::Plain, TApplyRoute::Indexed}) {
            for (const std::size_t chunkSize : {1, 7, 256}) {
                const TApplyTuning tuning{.Route = route, .ChunkSize = chunkSize};
                std::vector<TDescrProblem> problems;
                std::vector<unsigned char> found(entries.size(), 0);
                TEntryWatch watch(check, {entries, {}, {}}, found, &problems);
                TApplyTrace trace;
                const auto result = ApplyVariablesWith(text, entries, tuning, &trace, &watch);
                ASSERT_TRUE(result.Ok());
                EXPECT_EQ(trace.Indexed, route == TApplyRoute::Indexed);
                EXPECT_EQ(result.Text, ApplyVariablesWith(text, entries, {.Route = TApplyRoute::Plain}).Text);
                std::vector<std::string> texts;
                for (const auto& problem : problems) texts.push_back(problem.Text);
                if (route == TApplyRoute::Plain && chunkSize == 1) first = texts;
                EXPECT_EQ(texts, first) << chunkSize;
                any = !texts.empty();

                std::vector<unsigned char> seen(entries.size(), 0);
                TEntryWatch stopping(check, {entries, {}, {}}, seen, nullptr);
                EXPECT_EQ(ApplyVariablesWith(text, entries, tuning, &trace, &stopping).Ok(), !any);
            }
        }
    }
}

// Two columns of one name: the cut of the later one that has a value in the
// row is reported, and neither column is reported as having replaced nothing.
TEST(CheckSlips, CutOfTheColumnThatHasTheValue) {
    std::vector<TRowVariable> variables;
    const std::vector<std::string> header = {"text", "DMG", "DMG2", "DMG2"};
    for (std::size_t column = 1; column < header.size(); ++column) {
        AddColumnVariable(variables, header[column], column);
        variables.back().Origin.Place = "столбец " + std::to_string(column + 1);
    }
    TRowGenerator generator(variables, 0, {{}, true, false});
    const auto& results = generator.GenerateRows(TRows({{"DMG2 x", "75", "", "80"}}));
    EXPECT_EQ(results[0].Text, "752 x");
    ASSERT_EQ(generator.Problems().size(), 1u);
    EXPECT_EQ(generator.Problems()[0].Problem.Kind, TProblemKind::CutEntry);
    EXPECT_NE(generator.Problems()[0].Problem.Text.find("переменной «DMG2» (столбец 4)"), std::string::npos)
        << generator.Problems()[0].Problem.Text;
    EXPECT_TRUE(generator.UnusedVariables(generator.VariablesFound()).empty());
}

// Real texts of public maps' string tables (data/public_map_strings.wts):
// none of their strings gives a problem, alone, with the look-alike swap, or
// with entries whose names cannot touch words or tags.
TEST(CheckSlips, NoProblemInRealTexts) {
    std::ifstream file(LORVANE_DESCR_TEST_DATA "/public_map_strings.wts", std::ios::binary);
    if (!file) GTEST_SKIP() << "the strings file cannot be read here";
    const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> strings;
    for (std::size_t at = table.find("\n{\n"); at != std::string::npos; at = table.find("\n{\n", at + 1)) {
        const std::size_t end = table.find("\n}\n", at + 3);
        ASSERT_NE(end, std::string::npos);
        strings.push_back(table.substr(at + 3, end - at - 3));
    }
    ASSERT_EQ(strings.size(), 33u);
    for (const std::string& text : strings) {
        for (const bool extend : {false, true}) {
            const auto checked = Check(text, {"{урон}=75", "$мана$=10", "%1=5"}, extend);
            std::vector<std::string> reported;
            for (std::size_t i = 0; i < checked.Problems.size(); ++i)
                if (checked.Kinds[i] != TProblemKind::UnusedEntry) reported.push_back(checked.Problems[i]);
            EXPECT_EQ(reported, std::vector<std::string>{}) << text;
        }
    }
}
