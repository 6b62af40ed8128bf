// A table cell's place in messages, its column named by the header, and the
// levels of a result as messages and the table name them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/report/result_level.h"
#include "cli/table/table_columns.h"

using namespace cli;

TEST(MessagePlace, Cells) {
    const std::vector<std::string> names = {"id", "text"};
    EXPECT_EQ(CellPlace(4, 2, names), "строка 4, столбец 2 «text»");
    EXPECT_EQ(CellPlace(4, 3, names, 7), "строка 4, столбец 3, символ 7");  // past the header: no name
    EXPECT_EQ(CellPlace(1, 1, {}, 2), "строка 1, столбец 1, символ 2");
}

// Level numbers grouped as every number in a message is; the table's level
// column keeps the bare number that a spreadsheet reads.
TEST(MessagePlace, Levels) {
    EXPECT_EQ(LevelWords({2}), "уровень 2");
    EXPECT_EQ(LevelWords({1'000}), "уровень 1\u00A0000");
    EXPECT_EQ(LevelWords({0}), "подсказка изучения");
    const std::vector<TResultLevel> levels = {{1}, {2}, {1'000}, {0}};
    EXPECT_EQ(LevelsWords(levels), "уровни 1, 2 и 1\u00A0000 и подсказка изучения");
    EXPECT_EQ(LevelsWords(std::vector<TResultLevel>{{1'234}}), "уровень 1\u00A0234");
    EXPECT_EQ(LevelLabel("строка 3 «fb»", {2}), "строка 3 «fb», уровень 2");
    EXPECT_EQ(LevelCell({1'000}), "1000");
    EXPECT_EQ(LevelCell({0}), "learn");
}
