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

TEST(SplitDescrText, LineBreaksAtEveryPlace) {
    // Lines of every length up to a few blocks of the search, so that each
    // kind of line break falls at every place within and across them. The
    // vector that is filled again each time must come out the same.
    std::vector<std::string_view> reused;
    for (const std::string_view lineBreak : {"\r\n", "\n", "\r"}) {
        for (std::size_t length = 0; length < 40; ++length) {
            const std::string first(length, 'a');
            const std::string second(40 - length, 'b');
            const std::string text = first + std::string(lineBreak) + second + std::string(lineBreak) + "c";
            const std::vector<std::string_view> expected = {first, second, "c"};
            EXPECT_EQ(SplitDescrText(text), expected) << length;
            SplitDescrText(text, reused);
            EXPECT_EQ(reused, expected) << length;
        }
    }
}
