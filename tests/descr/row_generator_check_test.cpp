// The check of a table's rows: the same problems for rows generated together
// and one by one, results unchanged, and the variables no row used.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "descr/descr_lines.h"
#include "descr/description_generator.h"
#include "descr/row_generator.h"
#include "tests/descr/table_rows.h"

using namespace descr;

namespace {

const std::vector<std::string> kHeader = {"text", "$a", "$ab", "урон", "$none"};

// -v DMGG=1 (argument 2), a shared entry from a file, then the columns; with
// `alone`, one more shared entry whose name holds the byte that separates
// joined rows, so that every row is generated alone.
std::vector<TRowVariable> Variables(bool alone) {
    std::vector<TRowVariable> variables = {EntryVariable("DMGG=1"), EntryVariable("%общее%=о")};
    variables[0].Origin = {"аргумент 2", true, false};
    variables[1].Origin = {"«vars.txt», строка 1", false, false};
    if (alone) variables.push_back(EntryVariable("\xFFz=q"));
    for (std::size_t column = 1; column < kHeader.size(); ++column) {
        variables.push_back(ColumnVariable(kHeader[column], column));
        variables.back().Origin.Place = "столбец " + std::to_string(column + 1);
    }
    return variables;
}

// Each problem as its row and first five words.
std::vector<std::pair<std::size_t, std::string>> Briefs(const std::vector<TRowProblem>& problems) {
    std::vector<std::pair<std::size_t, std::string>> briefs;
    for (const auto& problem : problems) {
        const std::string& text = problem.Problem.Text;
        std::size_t end = 0;
        for (int words = 0; words < 5 && end != std::string::npos; ++words) end = text.find(' ', end + 1);
        briefs.emplace_back(problem.Row, text.substr(0, end));
    }
    return briefs;
}

}  // namespace

TEST(RowCheck, TogetherAndAloneFindTheSame) {
    const TDescrOptions options{.ExtendDescr = true};
    // Cut (and inside a word), clean, not cut for want of a value, a name
    // left and a broken tag, clean.
    const std::vector<std::vector<std::string>> rows = {
        {"x $ab |cffff0000ok|r", "1", "2"}, {"y $a", "1"}, {"$ab z", "", "2"}, {"урон: урон |c12", "", "", ""},
        {"урон 5", "", "", "10"},
    };
    const std::vector<std::pair<std::size_t, std::string>> all = {
        {0, "переменная «$a» (столбец 2) применяется"},
        {0, "переменная «$a» (столбец 2) заменила"},
        {3, "символ 1: в результате осталось"},
        {3, "символ 12: за «|c» нет"},
    };
    // Rows 1, 3 and 4 alone hold no name about to be cut: generated together.
    const std::vector<std::pair<std::size_t, std::string>> some = {
        {1, "символ 1: в результате осталось"},
        {1, "символ 12: за «|c» нет"},
    };
    for (const bool alone : {false, true}) {
        TRowGenerator generator(Variables(alone), 0, {options, true, false});
        TRowGenerator unchecked(Variables(alone), 0, {options, false, false});
        const auto& results = generator.GenerateRows(TRows(rows));
        const auto& plain = unchecked.GenerateRows(TRows(rows));
        for (std::size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(results[row].Text, plain[row].Text) << row;
        EXPECT_EQ(results[0].Text, "x 1b |cffff0000ok|r");
        EXPECT_EQ(results[3].Text, "уpoн: уpoн |c12");
        EXPECT_EQ(Briefs(generator.Problems()), all) << alone;
        EXPECT_EQ(generator.Problems()[2].Problem.Text,
                  "символ 1: в результате осталось имя «урон», потому что в этой строке пуста его ячейка (столбец 4): "
                  "«урон: урон |c12». Заполните ячейку или уберите «урон» из описания строки.");

        generator.GenerateRows(TRows({rows[1], rows[3], rows[4]}));
        EXPECT_EQ(Briefs(generator.Problems()), some) << alone;
        EXPECT_TRUE(unchecked.Problems().empty());
    }
}

// Reported once for the whole table, over every generator's rows: the -v
// entry and the column whose names no row held; not the shared entry, nor a
// column whose name stayed in a row with an empty cell.
TEST(RowCheck, VariablesNoRowUsed) {
    TRowGenerator first(Variables(false), 0, {{}, true, false});
    TRowGenerator second(Variables(false), 0, {{}, true, false});
    first.GenerateRows(TRows({{"$a"}, {"урон", "", "", ""}}));
    second.GenerateRows(TRows({{"$ab $a", "", "2"}}));
    std::vector<unsigned char> found(first.VariablesFound().begin(), first.VariablesFound().end());
    for (std::size_t i = 0; i < found.size(); ++i) found[i] |= second.VariablesFound()[i];
    const auto unused = first.UnusedVariables(found);
    ASSERT_EQ(unused.size(), 2u);
    EXPECT_EQ(unused[0].Kind, TProblemKind::UnusedEntry);
    EXPECT_EQ(unused[0].Text,
              "переменная «DMGG» (аргумент 2) ничего не заменила ни в одной строке: к её очереди такого имени в "
              "текстах нет. Проверьте, нет ли опечатки в имени, или уберите переменную.");
    EXPECT_EQ(unused[1].Kind, TProblemKind::UnusedColumn);
    EXPECT_EQ(unused[1].Text,
              "столбец 5 «$none» ничего не заменил ни в одной строке: к его очереди такого имени в текстах нет. "
              "Проверьте название столбца или, если это не переменная, укажите его в --key.");
    EXPECT_TRUE(TRowGenerator(Variables(false), 0, {{}, false, false}).UnusedVariables(found).empty());
}

// A column named like a shared entry gives that entry its rows' values: an
// empty cell keeps the entry's value, so no name is left; but the column is
// the table's own, so a name that no row holds is reported, with both places.
TEST(RowCheck, ColumnNamedLikeASharedEntry) {
    std::vector<TRowVariable> variables = {EntryVariable("%общее%=о")};
    variables[0].Origin = {"«vars.txt», строка 1", false, false};
    AddColumnVariable(variables, "%общее%", 1);
    ASSERT_EQ(variables.size(), 1u);

    TRowGenerator used(variables, 0, {{}, true, false});
    const auto& results = used.GenerateRows(TRows({{"%общее% x", ""}, {"%общее% y", "5"}}));
    EXPECT_EQ(results[0].Text, "о x");
    EXPECT_EQ(results[1].Text, "5 y");
    EXPECT_TRUE(used.Problems().empty());
    EXPECT_TRUE(used.UnusedVariables(used.VariablesFound()).empty());

    TRowGenerator unused(variables, 0, {{}, true, false});
    unused.GenerateRows(TRows(std::vector<std::vector<std::string>>{{"x", "5"}}));
    const auto problems = unused.UnusedVariables(unused.VariablesFound());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text,
              "переменная «%общее%» («vars.txt», строка 1; столбец 2 таблицы) ничего не заменила ни в одной строке: к её "
              "очереди такого имени в текстах нет. Проверьте, нет ли опечатки в имени, или уберите переменную.");
}

// One mistake is one subject in every row where it recurs, whatever the row's
// values; different entries or columns are different subjects; a broken tag
// is a row's own and has none.
TEST(RowCheck, ProblemsCarryTheirSubject) {
    TRowGenerator generator(Variables(false), 0, {{}, true, false});
    generator.GenerateRows(TRows({{"$ab 1 |c1", "1", "2"},
                                  {"$ab 2 урон", "7", "9", ""},
                                  {"урон $ab", "", "3", ""},
                                  {"урон и урон", "", "", ""}}));
    const auto& problems = generator.Problems();
    std::vector<std::pair<std::size_t, TProblemKind>> seen;
    for (const auto& problem : problems) seen.emplace_back(problem.Row, problem.Problem.Kind);
    const std::vector<std::pair<std::size_t, TProblemKind>> expected = {
        {0, TProblemKind::CutEntry},         {0, TProblemKind::NameInsideWord},   {0, TProblemKind::BrokenColourTag},
        {1, TProblemKind::CutEntry},         {1, TProblemKind::NameInsideWord},   {1, TProblemKind::NameLeftInResult},
        {2, TProblemKind::NameLeftInResult}, {3, TProblemKind::NameLeftInResult},
    };
    ASSERT_EQ(seen, expected);
    const auto subject = [&](std::size_t i) { return problems[i].Problem.Subject; };
    EXPECT_EQ(subject(0), subject(3));  // the cut, in rows 0 and 1
    EXPECT_EQ(subject(1), subject(4));  // the same entry inside a word, in rows 0 and 1
    EXPECT_EQ(subject(5), subject(6));  // the name left, in rows 1 to 3
    EXPECT_EQ(subject(5), subject(7));
    EXPECT_NE(subject(0), subject(1));  // one entry, two mistakes
    EXPECT_NE(subject(0), subject(5));
    EXPECT_FALSE(subject(0).empty());
    EXPECT_FALSE(subject(5).empty());
    EXPECT_TRUE(subject(2).empty());

    // The same names from other places are other mistakes.
    std::vector<TRowVariable> moved = Variables(false);
    moved[4].Origin.Place = "столбец 9";
    TRowGenerator elsewhere(std::move(moved), 0, {{}, true, false});
    elsewhere.GenerateRows(TRows({{"урон", "", "", ""}}));
    ASSERT_EQ(elsewhere.Problems().size(), 1u);
    EXPECT_NE(elsewhere.Problems()[0].Problem.Subject, problems[5].Problem.Subject);
}

// Where a row's text before the look-alike swap shows that its finished line
// can hold no broken colour tag, the line is not read again for one. The swap
// turns a Cyrillic "с" into "c" and a Cyrillic "а" into a hex digit, so that
// a tag breaks or mends only there.
TEST(RowCheck, BrokenColourTagsAfterTheSwap) {
    using enum TProblemKind;
    struct TCase {
        std::string Text;
        bool Swap;
        std::vector<TProblemKind> Kinds;
    };
    const std::vector<TCase> cases = {
        {"|cffff0000ок|r |n", true, {}},
        {"|c12 и |n", true, {BrokenColourTag}},
        {"|C", true, {BrokenColourTag}},
        {"|сffff0000", true, {UnknownTag}},  // a Cyrillic "с": "|c" and eight digits once swapped
        {"|сffff0000", false, {UnknownTag}},
        {"|сzz", true, {UnknownTag, BrokenColourTag}},
        {"|cffаа0000", true, {}},  // Cyrillic "а": eight hex digits once swapped
        {"|cffаа0000", false, {BrokenColourTag}},
    };
    for (const bool swap : {false, true}) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::vector<TProblemKind>> expected;
        for (const TCase& test : cases) {
            if (test.Swap != swap) continue;
            rows.push_back({test.Text});
            expected.push_back(test.Kinds);
        }
        for (const bool alone : {false, true}) {
            std::vector<TRowVariable> variables;
            if (alone) variables.push_back(EntryVariable("\xFFz=q"));
            TRowGenerator generator(std::move(variables), 0, {{.ExtendDescr = swap}, true, false});
            generator.GenerateRows(TRows(rows));
            std::vector<std::vector<TProblemKind>> seen(rows.size());
            for (const auto& problem : generator.Problems()) seen[problem.Row].push_back(problem.Problem.Kind);
            EXPECT_EQ(seen, expected) << "swap " << swap << ", alone " << alone;
        }
    }
}
