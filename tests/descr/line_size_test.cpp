// The finished line's size in bytes and characters, in Russian.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "descr/line_size.h"

using descr::DescribeLineSize;

namespace {

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

// Counts on either side of where the Russian noun changes its form: 1, 2 to
// 4, 5 to 20 (11 to 14 above all), then 21, 22 and 25, 111, 1 001 again. A
// Cyrillic letter is two bytes and one character, so its lines say two
// different counts; a number past 999 has a no-break space between thousands.
TEST(DescribeLineSize, PluralFormsAndThousandsAroundEveryBoundary) {
    struct Case {
        std::string_view piece;
        std::size_t times;
        std::string_view says;
    };
    const Case cases[] = {
        {"x", 0, "0 байт, 0 символов"},
        {"x", 1, "1 байт, 1 символ"},
        {"x", 2, "2 байта, 2 символа"},
        {"x", 4, "4 байта, 4 символа"},
        {"x", 5, "5 байт, 5 символов"},
        {"x", 11, "11 байт, 11 символов"},
        {"x", 12, "12 байт, 12 символов"},
        {"x", 14, "14 байт, 14 символов"},
        {"x", 21, "21 байт, 21 символ"},
        {"x", 22, "22 байта, 22 символа"},
        {"x", 25, "25 байт, 25 символов"},
        {"x", 111, "111 байт, 111 символов"},
        {"x", 112, "112 байт, 112 символов"},
        {"x", 1001, "1\u00A0001 байт, 1\u00A0001 символ"},
        {"x", 1000000, "1\u00A0000\u00A0000 байт, 1\u00A0000\u00A0000 символов"},
        {"я", 1, "2 байта, 1 символ"},
        {"я", 2, "4 байта, 2 символа"},
        {"я", 5, "10 байт, 5 символов"},
        {"я", 11, "22 байта, 11 символов"},
        {"я", 21, "42 байта, 21 символ"},
        {"я", 22, "44 байта, 22 символа"},
        {"я", 25, "50 байт, 25 символов"},
        {"я", 111, "222 байта, 111 символов"},
        {"я", 1001, "2\u00A0002 байта, 1\u00A0001 символ"},
        {"€", 7, "21 байт, 7 символов"},         // three bytes each
        {"\U0001F600", 1, "4 байта, 1 символ"},  // an emoji is one character
        {"|n", 3, "6 байт, 6 символов"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeLineSize(Repeated(c.piece, c.times)), c.says) << c.times << " × " << c.piece;
}

TEST(DescribeLineSize, MixedLettersAsInTheWindow) {
    // 1 537 Cyrillic letters and 3 198 others.
    EXPECT_EQ(DescribeLineSize(Repeated("Ж", 1537) + Repeated("j|n ", 3198 / 4) + "ab"),
              "6\u00A0272 байта, 4\u00A0735 символов");
}

// The counts lorvane-cli words on their own (totals over a table, savings,
// limits) take the same shape: bytes first, thousands grouped, the noun's
// form after the whole number.
TEST(DescribeSize, CountsPastWhatOneLineHolds) {
    struct Case {
        std::uint64_t bytes;
        std::uint64_t characters;
        std::string_view says;
    };
    const Case cases[] = {
        {0, 0, "0 байт, 0 символов"},
        {1'000'001, 500'002, "1\u00A0000\u00A0001 байт, 500\u00A0002 символа"},
        {18'446'744'073'709'551'615u, 21, "18\u00A0446\u00A0744\u00A0073\u00A0709\u00A0551\u00A0615 байт, 21 символ"},
    };
    for (const auto& c : cases) EXPECT_EQ(descr::DescribeSize(c.bytes, c.characters), c.says);
    EXPECT_EQ(descr::DescribeCount(1'234, descr::kByteNoun), "1\u00A0234 байта");
    EXPECT_EQ(descr::DescribeCount(12, descr::kCharacterNoun), "12 символов");
}
