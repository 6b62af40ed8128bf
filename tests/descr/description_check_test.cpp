// The problems found in a generated description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "descr/description_check.h"

using descr::TDescrProblem;
using descr::TProblemKind;

namespace {

std::vector<std::string> ColourTagProblems(std::string_view line) {
    std::vector<TDescrProblem> problems;
    descr::CheckColourTags(line, problems);
    std::vector<std::string> texts;
    for (const auto& problem : problems) {
        EXPECT_EQ(problem.Kind, TProblemKind::BrokenColourTag);
        texts.push_back(problem.Text);
    }
    return texts;
}

}  // namespace

// Whole tags in either case, tags that are not colour tags, and "|" as text
// are fine; a colour tag cut short is reported at its character with the text
// around it, cut with "…" beyond twelve characters either side.
TEST(CheckColourTags, ReportsEachTagWithoutEightHexDigits) {
    struct Case {
        std::string_view line;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"", {}},
        {"|cffff0000Огонь|r, |CFF808080дым|R|nтекст|", {}},
        {"50|% урона |x", {}},
        {"|cff00Огонь",
         {
             "символ 1: за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: "
             "«|cff00Огонь».",
         }},
        {"Наносит урон: |Cffgg0000Огненный шар|r всем врагам",
         {
             "символ 15: за «|C» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: "
             "«…носит урон: |Cffgg0000Огне…».",
         }},
        {"a|c b|c",
         {"символ 2: за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как "
          "текст: «a|c b|c».",
          "символ 6: за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как "
          "текст: «a|c b|c»."}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColourTagProblems(c.line), c.problems) << c.line;
}

TEST(GenerateCheckedDescription, GivesTheResultAndItsProblems) {
    const std::vector<std::string_view> lines = {"|cffDMG урона", "и ещё"};
    const descr::TVariableList variables({"DMG=ff0000", "е=e"});
    const auto checked = descr::GenerateCheckedDescription(lines, variables, {true, false});
    ASSERT_TRUE(checked.Result.Ok());
    EXPECT_EQ(checked.Result.Text, "|cffff0000 урона|nи eщё");
    EXPECT_TRUE(checked.Problems.empty());

    const auto broken = descr::GenerateCheckedDescription(lines, descr::TVariableList({"DMG=f00"}), {});
    ASSERT_EQ(broken.Problems.size(), 1u);
    EXPECT_EQ(broken.Problems[0].Kind, TProblemKind::BrokenColourTag);
}
