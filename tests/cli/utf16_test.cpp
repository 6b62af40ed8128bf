// The UTF-16 conversions and the incomplete tail of a piece of text.
#include <gtest/gtest.h>

#include <string>

#include "cli/platform/utf16.h"
#include "descr/shared/utf8.h"

using namespace cli;
using descr::CountCharacters;
using descr::FindInvalidUtf8;
using descr::Utf8FromUtf16Units;

TEST(Utf16, RoundTripsAndKeepsLoneSurrogatesFindable) {
    const std::u16string text = u"Огонь 🔥 fire";
    EXPECT_EQ(Utf8FromUtf16Units(std::u16string_view(text)), "Огонь 🔥 fire");
    EXPECT_EQ(Utf16FromUtf8("Огонь 🔥 fire"), text);

    const std::string lone = Utf8FromUtf16Units(std::u16string_view(std::u16string(u"a") + char16_t(0xD800) + u"b"));
    EXPECT_EQ(lone,
              "a\xED\xA0\x80"
              "b");
    EXPECT_EQ(FindInvalidUtf8(lone), 1u);
    EXPECT_EQ(Utf16FromUtf8("a\xFF"
                            "b"),
              u"a\uFFFDb");
}

TEST(Utf8, IncompleteTailAndCharacterCount) {
    EXPECT_EQ(IncompleteUtf8Tail("abc"), 0u);
    EXPECT_EQ(IncompleteUtf8Tail("ab\xD0"), 1u);
    EXPECT_EQ(IncompleteUtf8Tail("ab\xD0\x9F"), 0u);
    EXPECT_EQ(IncompleteUtf8Tail("\xF0\x9F\x94"), 3u);
    EXPECT_EQ(CountCharacters("Пр1 🔥"), 5u);
}
