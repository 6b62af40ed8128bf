// Places in messages: one shape, whichever parts apply.
#include <gtest/gtest.h>

#include <string>

#include "cli/decoding/text_place.h"
#include "cli/table/table_columns.h"

using namespace cli;

TEST(MessagePlace, OneShapeWithThePartsThatApply) {
    EXPECT_EQ(TMessagePlace().Line(3).Column(2, "hp").Character(5).Words(), "строка 3, столбец 2 «hp», символ 5");
    EXPECT_EQ(TMessagePlace().Line(1).Column(2).Character(3).Words(), "строка 1, столбец 2, символ 3");
    EXPECT_EQ(TMessagePlace().Line(12).Character(1).Words(), "строка 12, символ 1");
    EXPECT_EQ(TMessagePlace().Column(4).Words(), "столбец 4");
    EXPECT_EQ(TMessagePlace().Line(7).Words(), "строка 7");
    EXPECT_EQ(TMessagePlace().Column(1, "").Words(), "столбец 1 «»");
}

TEST(MessagePlace, CellsAndTextPlaces) {
    const std::vector<std::string> names = {"id", "text"};
    EXPECT_EQ(CellPlace(4, 2, names), "строка 4, столбец 2 «text»");
    EXPECT_EQ(CellPlace(4, 3, names, 7), "строка 4, столбец 3, символ 7");  // past the header: no name
    EXPECT_EQ(CellPlace(1, 1, {}, 2), "строка 1, столбец 1, символ 2");
    EXPECT_EQ(DescribeTextPlace("ab\r\nЩиx", 8), "строка 2, символ 3");
}
