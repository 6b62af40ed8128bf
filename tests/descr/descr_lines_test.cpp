// The description box's text into lines.
#include <gtest/gtest.h>

#include <string>

#include "descr/descr_lines.h"

using descr::SplitDescrText;

TEST(SplitDescrText, LineBreaksOfEveryKind) {
    using Lines = std::vector<std::string_view>;
    struct Case {
        std::string_view text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR: two breaks
        {"a\r\rb\n", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitDescrText(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(SplitDescrText, LongLinesStayWhole) {
    const std::string longLine(100000, 'x');
    const auto lines = SplitDescrText(longLine + "\r\nend");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), longLine.size());
}
