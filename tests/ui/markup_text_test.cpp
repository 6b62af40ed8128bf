// Reading a line of markup into the coloured text the hint lays out: the
// runs in their colours, control characters drawn as the game and the
// preview page draw them, and only the start of a line read when only that
// can be shown.
#include "ui/hint/markup_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/win_text.h"
#include "tests/reference/drawn_controls.h"

namespace {

constexpr COLORREF kLight = RGB(0xF1, 0xED, 0xE1);
constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kGreen = RGB(0x00, 0xFF, 0x00);

struct TReadCase {
    const char* name;
    std::string line;
    std::size_t maxUnits;
    std::wstring units;
    std::vector<COLORREF> colours;  // empty: not checked
    bool more;
};

TEST(ReadMarkup, RunsInTheirColoursAndOnlyTheStartOfALongLine) {
    const TReadCase cases[] = {
        {"colours and their end",
         "ab|cffff0000cd|Ref",
         100,
         L"abcdef",
         {kLight, kLight, kRed, kRed, kLight, kLight},
         false},
        {"a colour over a break", "|CFF00FF00a|nb", 100, L"a\nb", {kGreen, kGreen, kGreen}, false},
        {"a colour's end last", "|cffff0000a|r", 100, L"a", {kRed}, false},
        {"a broken tag is text", "|cff12x", 100, L"|cff12x", {}, false},
        {"a tab and a control character as symbols", "a\tb\x01", 100, L"a\u2409b\u2401", {}, false},
        {"line breaks of any kind, in the colour in force",
         "|cffff0000a\r\nb\rc",
         100,
         L"a\nb\nc",
         {kRed, kRed, kRed, kRed, kRed},
         false},
        // 2 units may be shown: 32 bytes are read, which end inside the
        // fourth tag; it is left out whole instead of showing as text.
        {"a tag across the end of what is read", "a|cff00ff00|cff00ff00|cff00ff00|cffff0000b", 2, L"a", {kLight}, true},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const hint::TColouredText text = hint::ReadMarkup(c.line, kLight, c.maxUnits);
        EXPECT_EQ(text.Units, c.units);
        if (!c.colours.empty()) {
            EXPECT_EQ(text.Colours, c.colours);
        }
        EXPECT_EQ(text.More, c.more);
    }
}

// The table of typed control characters that the preview page is held to as
// well: read into the units the hint lays out ('\n' where a line breaks), and
// laid out, each drawn line a line of the hint.
TEST(ReadMarkup, ControlCharactersAsTheGameDrawsThem) {
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& c : reference::kDrawnControlsCases) {
        SCOPED_TRACE(c.Line);
        const hint::TColouredText text = hint::ReadMarkup(c.Line, kLight, 100);
        EXPECT_EQ(text.Units, forms::WideFromUtf8(c.Drawn));
        EXPECT_FALSE(text.More);
        hint::TShownText shown;
        hint::LayOutText(dc, text, 1000, 10, shown);
        std::wstring lines;
        hint::AppendShownPlainText(lines, shown);
        std::wstring expected;
        for (const wchar_t unit : forms::WideFromUtf8(c.Drawn)) {
            if (unit == L'\n') {
                expected += L"\r\n";
            } else {
                expected += unit;
            }
        }
        EXPECT_EQ(lines, expected + L"\r\n");
    }
    DeleteDC(dc);
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// A run of many megabytes is converted only as far as the room allows: at
// least the room, at most four units for each unit of it, whole characters.
TEST(ReadMarkup, ALongRunIsReadOnlyAsFarAsTheRoom) {
    const struct {
        const char* name;
        std::string line;
        std::wstring_view character;
    } cases[] = {
        {"ASCII", "|cffff0000" + Repeated("x", 8 << 20), L"x"},
        {"Cyrillic", Repeated("\u044F", 4 << 20), L"\u044F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hint::TColouredText text = hint::ReadMarkup(c.line, kLight, 100);
        EXPECT_GE(text.Units.size(), 100u);
        EXPECT_LE(text.Units.size(), 400u);
        EXPECT_EQ(text.Units.find_first_not_of(c.character), std::wstring::npos);
        EXPECT_TRUE(text.More);
    }
}

}  // namespace
