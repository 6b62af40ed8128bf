// Series of levels: values split at the separator, a description's values
// read together, a table's rows generated at every level, and the learn
// tooltip.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "descr/descr_lines.h"
#include "descr/generation.h"
#include "descr/learn_tooltip.h"
#include "descr/level_rows.h"
#include "descr/level_series.h"
#include "descr/row_generator.h"
#include "tests/descr/table_rows.h"

using namespace descr;

// Splitting keeps empty parts, so n separators always give n+1 parts: "" gives one empty part and
// "/" gives two. A separator longer than one byte must match whole, so "a:b" stays one part under
// "::", and Cyrillic text splits only at the separator's bytes.
TEST(LevelSeries, SplitsAtEverySeparator) {
    struct TCase {
        std::string Value, Separator;
        std::vector<std::string_view> Parts;
    };
    const TCase cases[] = {
        {"75/150/250", "/", {"75", "150", "250"}},
        {"75", "/", {"75"}},
        {"", "/", {""}},
        {"10\\15\\20\\25", "\\", {"10", "15", "20", "25"}},
        {"75//250", "/", {"75", "", "250"}},
        {"/", "/", {"", ""}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"a:b", "::", {"a:b"}},
        {"Урон/Жар", "/", {"Урон", "Жар"}},
    };
    for (const TCase& c : cases) {
        std::vector<std::string_view> parts;
        SplitLevelSeries(c.Value, c.Separator, parts);
        EXPECT_EQ(parts, c.Parts) << c.Value;
    }
}

// Read treats a value that contains the separator as a series and any other value as plain; a
// plain value repeats at every level, which is why Part(1, 2) still gives "Огонь". Levels is the
// common length of the series.
TEST(LevelSeries, ReadsADescriptionsValuesTogether) {
    TLevelSeries series;
    const std::vector<TLevelValue> values = {{"DMG", "75/150/250"}, {"NAME", "Огонь"}, {"CD", "8/7/6"}};
    ASSERT_TRUE(series.Read(values, "/")) << series.Error();
    EXPECT_EQ(series.Levels(), 3u);
    EXPECT_TRUE(series.IsSeries(0));
    EXPECT_FALSE(series.IsSeries(1));
    EXPECT_EQ(series.Part(0, 1), "150");
    EXPECT_EQ(series.Part(1, 2), "Огонь");
    EXPECT_EQ(series.Part(2, 2), "6");

    std::string coloured;
    // Only the chosen level's part is wrapped in |c<colour>…|r, with the other parts and
    // separators kept as they were; a plain value is appended as it is.
    series.AppendColoured(coloured, 0, 1, "ff00ff00");
    EXPECT_EQ(coloured, "75/|cff00ff00150|r/250");
    coloured.clear();
    series.AppendColoured(coloured, 1, 1, "ff00ff00");
    EXPECT_EQ(coloured, "Огонь");

    // Read can be called again on the same object. With no series at all, even with no values,
    // there is still one level, not zero.
    ASSERT_TRUE(series.Read(std::vector<TLevelValue>{{"A", "1"}, {"B", "x"}}, "/"));
    EXPECT_EQ(series.Levels(), 1u);
    ASSERT_TRUE(series.Read(std::vector<TLevelValue>{}, "/"));
    EXPECT_EQ(series.Levels(), 1u);
}

// An empty part is reported by name, value and its 1-based place among all parts, so a trailing
// separator in "75/150/" is part 3 of 3. The length mismatch lists only the series, so plain "T"
// is absent. When both problems occur, they are joined by one space, empty part first.
TEST(LevelSeries, RefusesEmptyPartsAndCountsThatDiffer) {
    struct TCase {
        std::vector<TLevelValue> Values;
        std::string Error;
    };
    const std::string differ = "Серии уровней разной длины: ";
    const std::string oneCount = ". У всех серий одного описания должно быть одно число уровней.";
    const std::string hint = ". Впишите значение или уберите лишний разделитель.";
    const TCase cases[] = {
        {{{"DMG", "75//250"}}, "В серии уровней пустая часть: «DMG» = «75//250», часть 2 из 3" + hint},
        {{{"DMG", "75/150/"}}, "В серии уровней пустая часть: «DMG» = «75/150/», часть 3 из 3" + hint},
        {{{"DMG", "75/150/250"}, {"MANA", "90/110"}, {"T", "x"}},
         differ + "«DMG» — 3 уровня, «MANA» — 2 уровня" + oneCount},
        {{{"A", "1/2"}, {"B", "1/2"}, {"C", "1/2/3/4/5"}},
         differ + "«A» — 2 уровня, «B» — 2 уровня, «C» — 5 уровней" + oneCount},
        {{{"A", "1//3"}, {"B", "1/2"}},
         "В серии уровней пустая часть: «A» = «1//3», часть 2 из 3" + hint + " " + differ +
             "«A» — 3 уровня, «B» — 2 уровня" + oneCount},
    };
    for (const TCase& c : cases) {
        TLevelSeries series;
        EXPECT_FALSE(series.Read(c.Values, "/"));
        EXPECT_EQ(series.Error(), c.Error);
    }
}

namespace {

// Maps each result to its text, or to its error when it failed, so that a single comparison checks
// successes and failures together.
std::vector<std::string> Texts(const std::vector<TDescrResult>& results) {
    std::vector<std::string> texts;
    for (const TDescrResult& result : results) texts.push_back(result.Ok() ? result.Text : std::string(result.Error));
    return texts;
}

}  // namespace

// Rows 0 and 1 have 3 levels each and row 2 fails, so row 3 starts at generated row 3 + 3 + 0 = 6.
// The failing row adds nothing to the nine generated texts.
TEST(LevelRows, EachRowGivesOneRowPerLevel) {
    // Columns: text, $dmg; entries: a fixed default series and a plain one.
    std::vector<TRowVariable> variables = {EntryVariable("$cd=8/7/6"), EntryVariable("$name=Шар"),
                                           EntryVariable("$dmg=1/2/3")};
    // Row 1's empty cell falls back to the entry "$dmg=1/2/3", which gives "1", "2" and "3" in the
    // expected output.
    AddColumnVariable(variables, "$dmg", 1);
    TLevelSettings settings;
    // LVL is replaced with the 1-based number of the level.
    settings.LevelName = "LVL";
    TLevelRows levels(variables, 2, settings);
    const TRows rows({
        {"$name LVL: $dmg, $cd", "75/150/250"},
        {"$name LVL: $dmg, $cd", ""},       // the entry's series
        {"$name LVL: $dmg, $cd", "10/20"},  // counts differ
        {"$name LVL: $dmg", "5"},           // the same at every level
    });
    levels.Prepare(rows);
    EXPECT_EQ(levels.Levels(0), 3u);
    EXPECT_EQ(levels.Levels(1), 3u);
    EXPECT_EQ(levels.Levels(2), 0u);
    EXPECT_EQ(levels.Error(2),
              "Серии уровней разной длины: «$cd» — 3 уровня, «$dmg» — 2 уровня. "
              "У всех серий одного описания должно быть одно число уровней.");
    // "5" alone would give one level, but the entry $cd is a series of 3, so the plain value
    // repeats three times.
    EXPECT_EQ(levels.Levels(3), 3u);  // $cd is a series everywhere
    EXPECT_EQ(levels.FirstLevel(3), 6u);

    TRowGenerator generator(levels.GeneratorVariables(), 0, TGenerationSettings{{}, true, false});
    const std::vector<std::string> expected = {
        "Шар 1: 75, 8", "Шар 2: 150, 7", "Шар 3: 250, 6", "Шар 1: 1, 8", "Шар 2: 2, 7",
        "Шар 3: 3, 6",  "Шар 1: 5",      "Шар 2: 5",      "Шар 3: 5",
    };
    EXPECT_EQ(Texts(generator.GenerateRows(levels)), expected);

    // For row 0 at level index 2 the entries start with the level name, which gives "3" because it
    // is 1-based. The variables follow in the order they were given: $cd "6", $name "Шар" and $dmg
    // "250".
    std::vector<TVariable> entries;
    levels.LevelEntries(0, 2, entries);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Name, "LVL");
    EXPECT_EQ(entries[0].Value, "3");
    EXPECT_EQ(entries[1].Value, "6");
    EXPECT_EQ(entries[2].Value, "Шар");
    EXPECT_EQ(entries[3].Value, "250");
    std::vector<std::string_view> names;
    // Only the level name and the variables that are series in row 3 are listed. $dmg is "5" there
    // and $name is plain, so neither appears.
    levels.LevelNames(3, names);
    EXPECT_EQ(names, (std::vector<std::string_view>{"LVL", "$cd"}));
}

// With SeriesColour set, each level writes the full series and colours only that level's part. Row
// 1's "1/2" does not contain the separator "\\", so it is a plain value and yields one unchanged
// row.
TEST(LevelRows, SeriesColourWritesTheWholeSeries) {
    TLevelSettings settings;
    settings.Separator = "\\";
    settings.SeriesColour = "ff00ff00";
    TLevelRows levels({ColumnVariable("DMG", 1), ColumnVariable("N", 2)}, 3, settings);
    const TRows rows({{"Урон: DMG N", "120\\180\\210\\240", "x"}, {"DMG", "1/2"}});
    levels.Prepare(rows);
    TRowGenerator generator(levels.GeneratorVariables(), 0, TGenerationSettings{});
    const std::vector<std::string> expected = {
        "Урон: |cff00ff00120|r\\180\\210\\240 x",
        "Урон: 120\\|cff00ff00180|r\\210\\240 x",
        "Урон: 120\\180\\|cff00ff00210|r\\240 x",
        "Урон: 120\\180\\210\\|cff00ff00240|r x",
        "1/2",
    };
    EXPECT_EQ(Texts(generator.GenerateRows(levels)), expected);
}

TEST(LevelRows, ThePrefixOfAColumnNamedWithAnEqualsSign) {
    // The column "c=d" gives "c" the value "d=" + cell; the whole value is
    // the series.
    TLevelRows levels({ColumnVariable("c=d", 1)}, 2, {});
    // Column "c=d" gives c the value "d=1/2". The prefix falls into the first part only, so the
    // two levels give "d=1" and "2".
    const TRows rows(std::vector<std::vector<std::string>>{{"c", "1/2"}});
    levels.Prepare(rows);
    TRowGenerator generator(levels.GeneratorVariables(), 0, TGenerationSettings{});
    EXPECT_EQ(Texts(generator.GenerateRows(levels)), (std::vector<std::string>{"d=1", "2"}));
}

// The level's name is named in problems by what it is, or by where the
// caller says it was set.
TEST(LevelRows, ProblemsNameTheLevelsNameByItsOrigin) {
    struct TCase {
        std::optional<std::string> Place;
        std::string Named;
    };
    // Without a Place the level name is described by what it is; with a Place it is described by
    // that place.
    const TCase cases[] = {{std::nullopt, "«$N» (номер уровня)"}, {"--level-var", "«$N» (--level-var)"}};
    for (const TCase& c : cases) {
        TLevelSettings settings;
        settings.LevelName = "$N";
        if (c.Place) settings.LevelOrigin.Place = *c.Place;
        // "$N" is a prefix of "$N2" and is applied first, so "$N2" becomes the level number
        // followed by "2" ("12", "22") and its own series is never used. One problem is raised per
        // level, which makes two.
        TRowVariable series = EntryVariable("$N2=5/7");
        series.Origin = {"аргумент 2", true, false};
        TLevelRows levels({series}, 1, settings);
        const TRows rows(std::vector<std::vector<std::string>>{{"$N2"}});
        levels.Prepare(rows);
        TRowGenerator generator(levels.GeneratorVariables(), 0, TGenerationSettings{{}, true, false});
        EXPECT_EQ(Texts(generator.GenerateRows(levels)), (std::vector<std::string>{"12", "22"}));
        ASSERT_EQ(generator.Problems().size(), 2u) << c.Named;
        EXPECT_EQ(generator.Problems()[0].Problem.Text,
                  "переменная " + c.Named +
                      " применяется раньше переменной «$N2» (аргумент 2) и режет её имя: «$N2» в тексте становится "
                      "«12», и «$N2» уже не подставится. Поставьте «$N2» раньше «$N» или переименуйте одну из них.");
    }
}

TEST(LearnTooltip, LinesWithSeriesOncePerLevel) {
    const std::vector<std::vector<TVariable>> levels = {
        {{"LVL", "1"}, {"DMG", "75"}, {"R", "300"}},
        {{"LVL", "2"}, {"DMG", "150"}, {"R", "400"}},
        {{"LVL", "3"}, {"DMG", "250"}, {"R", "500"}},
    };
    const std::vector<std::string_view> names = {"LVL", "DMG", "R"};
    struct TCase {
        std::string Text;
        TDescrOptions Options;
        std::string Expected;
    };
    // Line breaks in the text become "|n". A line that holds a name is written once per level, and
    // the others are written once. With the first option off, the text's own break after "Волна."
    // is dropped, but the repeats are still joined by "|n". The second option swaps look-alike
    // letters, as "Сила" shows. Text with no names passes through unchanged.
    const TCase cases[] = {
        {"Волна энергии сносит врагов.\n\n|cffffcc00Уровень LVL|r - DMG ед. урона.",
         {true, false},
         "Волна энергии сносит врагов.|n|n|cffffcc00Уровень 1|r - 75 ед. урона.|n|cffffcc00Уровень 2|r - 150 ед. "
         "урона.|n|cffffcc00Уровень 3|r - 250 ед. урона."},
        {"Волна.\nDMG в радиусе R", {false, false}, "Волна.75 в радиусе 300|n150 в радиусе 400|n250 в радиусе 500"},
        {"Сила.\nLVL", {true, true}, "Cилa.|n1|n2|n3"},
        {"Без серий", {true, false}, "Без серий"},
    };
    for (const TCase& c : cases) {
        const auto lines = SplitDescrText(c.Text);
        const TDescrResult result = GenerateLearnTooltip(lines, levels, names, c.Options);
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.Text, c.Expected) << c.Text;
    }
}

TEST(LearnTooltip, StopsAtTheGrowthLimit) {
    // Each of the three levels adds half of kMaxDescrSize, so the output would reach 1.5 times the
    // limit. Both entry points stop with kMsgDescrTooLong, and GenerateLearn reports no problems
    // alongside it.
    const std::string big(kMaxDescrSize / 2, 'a');
    const std::vector<std::vector<TVariable>> levels = {{{"X", big}}, {{"X", big}}, {{"X", big}}};
    const std::vector<std::string_view> names = {"X"};
    const std::vector<std::string_view> lines = {"X"};
    EXPECT_EQ(GenerateLearnTooltip(lines, levels, names, {}).Error, kMsgDescrTooLong);
    const auto checked = GenerateLearn({lines, levels, names, {{}, true, false}});
    EXPECT_EQ(checked.Result.Error, kMsgDescrTooLong);
    EXPECT_TRUE(checked.Problems.empty());
}

// The learn tooltip's text is checked as a description's own text is: the
// letters after "|" before the look-alike swap, the colour tags after it.
TEST(LearnTooltip, CheckedAsADescriptionsOwnText) {
    const std::vector<std::vector<TVariable>> levels = {{{"DMG", "1"}}, {{"DMG", "2"}}};
    const std::vector<std::string_view> names = {"DMG"};
    struct TCase {
        std::string Text;
        TGenerationSettings Settings;
        std::string Expected;
        // Each problem's kind and the start of its text.
        std::vector<std::pair<TProblemKind, std::string>> Problems;
    };
    // Positions are 1-based characters of the generated text: in "1 |т|n2 |т" the bars are
    // characters 3 and 9.
    const TCase cases[] = {
        {"DMG |т",
         {{true, false}, true, false},
         "1 |т|n2 |т",
         {{TProblemKind::UnknownTag, "символ 3: «|т» — не тег игры"},
          {TProblemKind::UnknownTag, "символ 9: «|т» — не тег игры"}}},
        // "|с" is Cyrillic: the swap makes it a colour tag without its colour.
        {"Сила DMG\n|сff00",
         {{true, true}, true, false},
         "Cилa 1|nCилa 2|n|cff00",
         {{TProblemKind::UnknownTag, "символ 17: «|с» — не тег игры"},
          {TProblemKind::BrokenColourTag, "символ 17: за «|c» нет восьми шестнадцатеричных цифр"}}},
        {"DMG |т |cff", {{false, false}, false, false}, "1 |т |cff|n2 |т |cff", {}},
        {"Без ошибок DMG", {{true, false}, true, false}, "Без ошибок 1|nБез ошибок 2", {}},
    };
    for (const TCase& c : cases) {
        const auto lines = SplitDescrText(c.Text);
        const TCheckedDescription checked = GenerateLearn({lines, levels, names, c.Settings});
        ASSERT_TRUE(checked.Result.Ok()) << c.Text;
        EXPECT_EQ(checked.Result.Text, c.Expected) << c.Text;
        ASSERT_EQ(checked.Problems.size(), c.Problems.size()) << c.Text;
        for (std::size_t i = 0; i < c.Problems.size(); ++i) {
            EXPECT_EQ(checked.Problems[i].Kind, c.Problems[i].first) << c.Text;
            // Only the start of each message is compared, since the full text continues past it.
            EXPECT_TRUE(checked.Problems[i].Text.starts_with(c.Problems[i].second)) << checked.Problems[i].Text;
        }
    }
}
