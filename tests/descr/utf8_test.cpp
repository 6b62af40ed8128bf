// The UTF-8 check, its fast path included (the portable run tests the path
// without SSE2).
#include <gtest/gtest.h>

#include <string>

#include "descr/shared/utf8.h"

using namespace descr;

namespace {
constexpr auto npos = std::string_view::npos;
}

TEST(FindInvalidUtf8, NamesTheFirstByteThatBreaks) {
    struct Case {
        std::string text;
        std::size_t bad;
    };
    const std::string cyrillic = "Привет, мир! ";  // 1- and 2-byte letters: the fast path
    const Case cases[] = {
        {"", npos},
        {"plain ascii", npos},
        {cyrillic + cyrillic + cyrillic, npos},
        {"€ 𝄞 中", npos},         // 3- and 4-byte letters
        {"ab\xC0\xAF", 2},        // overlong "/"
        {"\xE0\x80\xAF", 0},      // overlong, three bytes
        {"x\xED\xA0\x80y", 1},    // a surrogate
        {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
        {"\xD0", 0},              // cut short at the end
        {"\xD0x", 0},             // lead byte without its continuation
        {"\x80", 0},              // a continuation with no lead
        {cyrillic + cyrillic + "\xFF", 2 * cyrillic.size()},
        {std::string(15, 'a') + "\xD0\x9F" + std::string(20, 'b'), npos},  // a letter across two blocks
        {std::string(15, 'a') + "\xD0" + std::string(20, 'b'), 15},
        {std::string(16, 'a') + "\x9F" + cyrillic, 16},
        {cyrillic + "\xD0\x9F\x9F" + cyrillic, cyrillic.size() + 2},  // one continuation too many
        {cyrillic + "中" + cyrillic + "\xC1\x81", 2 * cyrillic.size() + 3},
    };
    for (const auto& c : cases) EXPECT_EQ(FindInvalidUtf8(c.text), c.bad) << c.text;
}

TEST(FindInvalidUtf8, AFaultAtEveryPlaceOfCyrillicText) {
    // A byte that no UTF-8 holds, put at each place in turn: in place of a
    // second byte, the letter's first byte is where it breaks.
    std::string cyrillic;
    for (int i = 0; i < 6; ++i) cyrillic += "Щит и меч, ";
    for (std::size_t at = 0; at < 48; ++at) {
        std::string text = cyrillic;
        const bool second = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        text[at] = '\xFF';
        EXPECT_EQ(FindInvalidUtf8(text), second ? at - 1 : at) << at;
        if (second) continue;
        EXPECT_EQ(FindInvalidUtf8(cyrillic.substr(0, at) + "\xD0"), at) << at;  // cut short
    }
}
