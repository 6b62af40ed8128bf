// Reading a finished line as the game draws it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "descr/game_markup.h"
#include "descr/shared/visible_text.h"
#include "tests/reference/drawn_controls.h"

using descr::ReadGameMarkup;
using descr::TMarkupRun;
using descr::TMarkupTag;

namespace {

// A run as "rrggbb:text" or "-:text" in the default colour, a break as "|n"
// with its colour in brackets when one is in force.
std::vector<std::string> Drawn(std::string_view line) {
    std::vector<std::string> drawn;
    for (const TMarkupRun& run : ReadGameMarkup(line)) {
        char colour[8] = "-";
        if (run.Coloured) std::snprintf(colour, sizeof colour, "%06x", run.Rgb);
        if (run.Kind == TMarkupRun::TKind::LineBreak) {
            drawn.push_back(run.Coloured ? "|n(" + std::string(colour) + ")" : "|n");
        } else {
            drawn.push_back(std::string(colour) + ":" + std::string(run.Text));
        }
    }
    return drawn;
}

}  // namespace

TEST(GameMarkup, RunsAsTheGameDrawsThem) {
    struct Case {
        std::string_view line;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"", {}},
        {"Огненный шар", {"-:Огненный шар"}},
        {"a|nb", {"-:a", "|n", "-:b"}},
        {"a|n|nb", {"-:a", "|n", "|n", "-:b"}},
        {"|cffff0000Огонь|r и лёд", {"ff0000:Огонь", "-: и лёд"}},
        // Maps write the tags in capitals as well.
        {"|Cffff0000Орб эффект.|R", {"ff0000:Орб эффект."}},
        {"|cFF8080801|R пункт", {"808080:1", "-: пункт"}},
        {"|CFFFFCC00Имя|r", {"ffcc00:Имя"}},
        // The alpha pair is not drawn.
        {"|c00102030x", {"102030:x"}},
        // A new colour replaces the one in force.
        {"|cff00ff00a|cff0000ffb|rc", {"00ff00:a", "0000ff:b", "-:c"}},
        // A colour never ended runs to the end, across line breaks.
        {"|cffffcc00Заголовок|nтекст", {"ffcc00:Заголовок", "|n(ffcc00)", "ffcc00:текст"}},
        {"|Cffff0000|nCкopocть 245.", {"|n(ff0000)", "ff0000:Cкopocть 245."}},
        // Tags at the very end draw nothing more.
        {"текст|cffffffff", {"-:текст"}},
        {"текст|r", {"-:текст"}},
        {"текст|n", {"-:текст", "|n"}},
        {"текст|", {"-:текст|"}},
        // An end with no colour open changes nothing.
        {"|ra", {"-:a"}},
        // Anything that is not a whole tag is shown as typed.
        {"|cffgg0000x", {"-:|cffgg0000x"}},
        {"a|cff00", {"-:a|cff00"}},
        {"|c", {"-:|c"}},
        {"a|Nb", {"-:a|Nb"}},
        {"50|% урона|x", {"-:50|% урона|x"}},
        {"||n", {"-:|", "|n"}},
        {"|cffff00zz|cff00ff00ok", {"-:|cffff00zz", "00ff00:ok"}},
        // A typed line break breaks the line as "|n" does, in the colour in force.
        {"|cffffcc00a\nb|r\r\nc\rd", {"ffcc00:a", "|n(ffcc00)", "ffcc00:b", "|n", "-:c", "|n", "-:d"}},
        {"a\tb", {"-:a\tb"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(c.line), c.drawn) << c.line;
}

TEST(GameMarkup, TagAtTellsBrokenColourTagsApart) {
    struct Case {
        std::string_view line;
        TMarkupTag tag;
    };
    const Case cases[] = {
        {"|n", TMarkupTag::LineBreak},
        {"|N", TMarkupTag::None},
        {"|r", TMarkupTag::ColourEnd},
        {"|R", TMarkupTag::ColourEnd},
        {"|cffffcc00", TMarkupTag::Colour},
        {"|CFFffCC00x", TMarkupTag::Colour},
        {"|cffffcc0", TMarkupTag::BrokenColour},
        {"|cffffcc0g", TMarkupTag::BrokenColour},
        {"|C", TMarkupTag::BrokenColour},
        {"|c ffffcc00", TMarkupTag::BrokenColour},
        {"|", TMarkupTag::None},
        {"|x", TMarkupTag::None},
    };
    for (const Case& c : cases) EXPECT_EQ(descr::TagAt(c.line, 0), c.tag) << c.line;
}

TEST(GameMarkup, RunsPointIntoTheLine) {
    const std::string_view line = "ab|cff112233cd|nef";
    const auto runs = ReadGameMarkup(line);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].Offset, 0u);
    EXPECT_EQ(runs[1].Offset, 12u);
    EXPECT_EQ(runs[2].Offset, 14u);
    EXPECT_EQ(runs[3].Offset, 16u);
    EXPECT_EQ(runs[3].Text.data(), line.data() + 16);
}

// Typed line breaks and the other control characters, drawn by the reading
// and the text layer's symbols: the cases the page and the hint are held to.
TEST(GameMarkup, ControlCharactersAsTheGameDrawsThem) {
    for (const auto& c : reference::kDrawnControlsCases) {
        std::string drawn;
        for (const TMarkupRun& run : ReadGameMarkup(c.Line)) {
            drawn += run.Kind == TMarkupRun::TKind::LineBreak ? "\n" : descr::VisibleControls(run.Text);
        }
        EXPECT_EQ(drawn, c.Drawn) << c.Line;
    }
}

// A typed break is a run of its bytes, CR LF as one break.
TEST(GameMarkup, ATypedBreakIsARunOfItsBytes) {
    const std::string_view line = "a\r\nb\rc\nd|ne";
    const auto runs = ReadGameMarkup(line);
    ASSERT_EQ(runs.size(), 9u);
    const std::string_view breaks[] = {"\r\n", "\r", "\n", "|n"};
    const std::size_t offsets[] = {1, 4, 6, 8};
    for (std::size_t i = 0; i < 4; ++i) {
        const TMarkupRun& run = runs[2 * i + 1];
        EXPECT_EQ(run.Kind, TMarkupRun::TKind::LineBreak) << i;
        EXPECT_EQ(run.Text, breaks[i]) << i;
        EXPECT_EQ(run.Offset, offsets[i]) << i;
    }
}

// Whoever draws only the start of a long line reads only that.
TEST(GameMarkup, ReaderReadsNoFurtherThanAsked) {
    std::string line = "|cff112233a|nb|r";
    line += std::string(1 << 20, 'x');
    descr::TGameMarkupReader reader(line);
    TMarkupRun run;
    ASSERT_TRUE(reader.Next(run));
    ASSERT_TRUE(reader.Next(run));
    EXPECT_EQ(run.Kind, TMarkupRun::TKind::LineBreak);
    EXPECT_EQ(reader.Offset(), 13u);
}
