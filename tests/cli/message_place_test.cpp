// A table cell's place in messages, its column named by the header.
#include <gtest/gtest.h>

#include <string>

#include "cli/table/table_columns.h"

using namespace cli;

TEST(MessagePlace, Cells) {
    const std::vector<std::string> names = {"id", "text"};
    EXPECT_EQ(CellPlace(4, 2, names), "строка 4, столбец 2 «text»");
    EXPECT_EQ(CellPlace(4, 3, names, 7), "строка 4, столбец 3, символ 7");  // past the header: no name
    EXPECT_EQ(CellPlace(1, 1, {}, 2), "строка 1, столбец 1, символ 2");
}
