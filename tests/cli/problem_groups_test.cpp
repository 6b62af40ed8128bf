// The mistakes gathered over a table's batches: each once, in the order of
// its first row, with every row counted and the first few named.
#include <gtest/gtest.h>

#include <string>

#include "cli/report/problem_report.h"

using namespace cli;
using descr::TProblemKind;

namespace {

descr::TDescrProblem Problem(TProblemKind kind, std::string text, std::string subject) {
    return {kind, std::move(text), std::move(subject)};
}

}  // namespace

TEST(ProblemGroups, OneLinePerMistakeOverBatches) {
    const auto cut = Problem(TProblemKind::CutEntry, "режет.", "DMG\tDMG2");
    const auto left = Problem(TProblemKind::NameLeftInResult, "осталось, строка 3.", "$мана");
    const auto leftLater = Problem(TProblemKind::NameLeftInResult, "осталось, строка 9.", "$мана");
    // The same subject under another kind is another mistake.
    const auto unused = Problem(TProblemKind::UnusedColumn, "ничего.", "$мана");

    TProblemGroups first, second, third, all;
    first.Add(left, "строка 3 «a»");
    first.Add(cut, "строка 4 «b»");
    second.Add(cut, "строка 5 «c»");
    second.Add(unused, "строка 6 «d»");
    second.Add(cut, "строка 7 «e»");
    third.Add(cut, "строка 8 «f»");
    third.Add(leftLater, "строка 9 «g»");
    all.Merge(first);
    all.Merge(second);
    all.Merge(third);

    EXPECT_EQ(all.Messages(),
              "lorvane-cli: 2 строки (строка 3 «a», строка 9 «g»): осталось, строка 3.\n"
              "lorvane-cli: 4 строки (строка 4 «b», строка 5 «c», строка 7 «e» и ещё 1): режет.\n"
              "lorvane-cli: строка 6 «d»: ничего.\n");
    all.Clear();
    EXPECT_TRUE(all.Empty());
    EXPECT_EQ(all.Messages(), "");
}

TEST(ProblemGroups, ThousandsGrouped) {
    const auto cut = Problem(TProblemKind::CutEntry, "режет.", "DMG\tDMG2");
    TProblemGroups groups;
    for (int row = 2; row < 12'347; ++row) groups.Add(cut, "строка " + std::to_string(row));
    EXPECT_EQ(groups.Messages(),
              "lorvane-cli: 12\u00A0345 строк (строка 2, строка 3, строка 4 и ещё 12\u00A0342): режет.\n");
}

TEST(ProblemTable, ColumnsQuotingAndLevels) {
    const TProblemTable plain(TTableWriter(',', "\r\n"), TOutputEncoding::Utf8, false);
    EXPECT_EQ(plain.Start(), "row,keys,kind,message\r\n");
    EXPECT_EQ(plain.Rows({{12, "a, b", std::nullopt, TProblemKind::CutEntry, "сказано \"так\"."},
                          {std::nullopt, "", std::nullopt, TProblemKind::UnusedColumn, "x"}}),
              "12,\"a, b\",cut-name,\"сказано \"\"так\"\".\"\r\n,,unused-column,x\r\n");

    const TProblemTable levels(TTableWriter(';', "\n"), TOutputEncoding::Utf8Bom, true);
    EXPECT_EQ(levels.Start(), "\xEF\xBB\xBFrow;keys;level;kind;message\n");
    EXPECT_EQ(levels.Rows({{3, "fb", "2", TProblemKind::BrokenColourTag, "m"}}), "3;fb;2;colour-tag;m\n");

    const TProblemTable cp1251(TTableWriter(';', "\n"), TOutputEncoding::Cp1251, false);
    EXPECT_EQ(cp1251.Rows({{2, "щит", std::nullopt, TProblemKind::NameLeftInResult, "Ü"}}),
              "2;\xF9\xE8\xF2;name-left;?\n");
    const TProblemTable utf16(TTableWriter(';', "\n"), TOutputEncoding::Utf16, false);
    EXPECT_EQ(utf16.Start().substr(0, 6), std::string("\xFF\xFEr\0o\0", 6));
}

// With levels, the same mistake at another level of the same row is no new
// row: the row is named once, with its levels beside it. A problem with a
// description's own text joins only the same text at its other levels.
TEST(ProblemGroups, LevelsOfARowNamedTogether) {
    const auto cut = Problem(TProblemKind::CutEntry, "режет.", "DMG\tDMG2");
    const auto cutOther = Problem(TProblemKind::CutEntry, "режет иначе.", "DMG\tDMG2");
    TProblemGroups groups;
    groups.Add(cut, "строка 2 «a»", TResultLevel{1});
    groups.Add(cutOther, "строка 2 «a»", TResultLevel{2});
    groups.Add(cut, "строка 2 «a»", TResultLevel{0});
    groups.Add(cut, "строка 5 «b»", TResultLevel{3});
    EXPECT_EQ(groups.Messages(),
              "lorvane-cli: 2 строки (строка 2 «a», уровни 1 и 2 и подсказка изучения; строка 5 «b», уровень 3): "
              "режет.\n");

    const auto tagAt1 = Problem(TProblemKind::BrokenColourTag, "тег «1|c».", "");
    const auto tagAt2 = Problem(TProblemKind::BrokenColourTag, "тег «2|c».", "");
    const auto tag = Problem(TProblemKind::BrokenColourTag, "тег «|c».", "");
    TProblemGroups own;
    own.AddOwnText(tagAt1, "", TResultLevel{1});
    own.AddOwnText(tagAt2, "", TResultLevel{2});
    own.AddOwnText(tag, "", TResultLevel{1});
    own.AddOwnText(tag, "", TResultLevel{2});
    own.AddOwnText(tag, "", TResultLevel{3});
    EXPECT_EQ(own.Messages(),
              "lorvane-cli: уровень 1: тег «1|c».\n"
              "lorvane-cli: уровень 2: тег «2|c».\n"
              "lorvane-cli: уровни 1, 2 и 3: тег «|c».\n");
}
