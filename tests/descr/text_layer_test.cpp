// The text layer every front end shares: UTF-8 and UTF-16 both ways with one
// rule for what is not well formed, cutting and moving between characters,
// control characters shown as symbols, quoting, and places in messages.
#include <gtest/gtest.h>

#include <string>

#include "descr/shared/text_place.h"
#include "descr/shared/utf16.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

using namespace descr;

TEST(Utf16, BothWaysWithOneRuleForWhatIsNotWellFormed) {
    const std::u16string text = u"Огонь 🔥 fire";
    EXPECT_EQ(Utf8FromUtf16Units(std::u16string_view(text)), "Огонь 🔥 fire");
    EXPECT_EQ(Utf16FromUtf8("Огонь 🔥 fire"), text);

    // A lone surrogate keeps its three-byte form on the way in, where the
    // check of well-formed UTF-8 finds it...
    const std::string lone = Utf8FromUtf16Units(std::u16string_view(std::u16string(u"a") + char16_t(0xD800) + u"b"));
    EXPECT_EQ(lone,
              "a\xED\xA0\x80"
              "b");
    EXPECT_EQ(FindInvalidUtf8(lone), 1u);
    // ...and on the way out each byte that begins no well-formed sequence is
    // U+FFFD, that form among them.
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {lone, u"a\uFFFD\uFFFD\uFFFDb"},
        {"a\xC3", u"a\uFFFD"},                              // cut short at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xF0\x9F\x94\xA5", u"\U0001F525"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
}

TEST(Utf8, IncompleteTailAndCharacterCount) {
    EXPECT_EQ(IncompleteUtf8Tail("abc"), 0u);
    EXPECT_EQ(IncompleteUtf8Tail("ab\xD0"), 1u);
    EXPECT_EQ(IncompleteUtf8Tail("ab\xD0\x9F"), 0u);
    EXPECT_EQ(IncompleteUtf8Tail("\xF0\x9F\x94"), 3u);
    EXPECT_EQ(IncompleteUtf8Tail("\xF0\x9F\x94\xA5"), 0u);
    EXPECT_EQ(IncompleteUtf8Tail(""), 0u);
    EXPECT_EQ(CountCharacters("Пр1 🔥"), 5u);
}

TEST(Utf8, CutsAndMovesBetweenCharacters) {
    const std::string text = "aЩ🔥b";  // a: 0, Щ: 1-2, 🔥: 3-6, b: 7
    struct Case {
        std::size_t at, cut;
    };
    const Case cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 7}, {8, 8}, {100, 8}};
    for (const auto& c : cuts) EXPECT_EQ(Utf8CutBefore(text, c.at), c.cut) << c.at;
    // A run of continuation bytes longer than any character is cut anyway.
    EXPECT_EQ(Utf8CutBefore("a\x80\x80\x80\x80\x80", 5), 2u);

    EXPECT_EQ(Utf8CharactersBack(text, 7, 1), 3u);
    EXPECT_EQ(Utf8CharactersBack(text, 7, 2), 1u);
    EXPECT_EQ(Utf8CharactersBack(text, 7, 10), 0u);
    EXPECT_EQ(Utf8CharactersOn(text, 0, 1), 1u);
    EXPECT_EQ(Utf8CharactersOn(text, 1, 1), 3u);
    EXPECT_EQ(Utf8CharactersOn(text, 1, 2), 7u);
    EXPECT_EQ(Utf8CharactersOn(text, 3, 10), 8u);
    EXPECT_TRUE(IsUtf8Continuation('\x80'));
    EXPECT_TRUE(IsUtf8Continuation('\xBF'));
    EXPECT_FALSE(IsUtf8Continuation('\xC0'));
    EXPECT_FALSE(IsUtf8Continuation('a'));
}

TEST(VisibleText, ControlCharactersAsSymbolsAndQuoting) {
    EXPECT_EQ(VisibleControls(std::string("a\tb\nc\rd\x7F") + '\0' + "е"), "a␉b␊c␍d␡␀е");
    EXPECT_EQ(VisibleControls("plain Щит"), "plain Щит");
    EXPECT_EQ(Quoted("hp"), "«hp»");
    EXPECT_EQ(Quoted(""), "«»");
    EXPECT_EQ(Quoted("a\x1B[31m"), "«a␛[31m»");
    // At most 40 characters of the user's text, counted as characters.
    EXPECT_EQ(Quoted(std::string(40, 'x')), "«" + std::string(40, 'x') + "»");
    EXPECT_EQ(Quoted(std::string(41, 'x')), "«" + std::string(40, 'x') + "…»");
    std::string cyrillic;
    for (int i = 0; i < 50; ++i) cyrillic += "ж";
    EXPECT_EQ(Quoted(cyrillic), "«" + cyrillic.substr(0, 80) + "…»");
    EXPECT_EQ(Quoted(std::string(39, 'x') + "\tyz"), "«" + std::string(39, 'x') + "␉…»");
    // A file's name whole, however long: its last part is what tells it apart.
    const std::string path = "/home/игрок/Warcraft III/Maps/Моя карта/способности.csv";
    EXPECT_EQ(QuotedFileName(path), "«" + path + "»");
    EXPECT_EQ(QuotedFileName("a\nb.txt"), "«a␊b.txt»");
}

TEST(MessagePlace, OneShapeWithThePartsThatApply) {
    EXPECT_EQ(TMessagePlace().Line(3).Column(2, "hp").Character(5).Words(), "строка 3, столбец 2 «hp», символ 5");
    EXPECT_EQ(TMessagePlace().Line(1).Column(2).Character(3).Words(), "строка 1, столбец 2, символ 3");
    EXPECT_EQ(TMessagePlace().Line(12).Character(1).Words(), "строка 12, символ 1");
    EXPECT_EQ(TMessagePlace().Column(4).Words(), "столбец 4");
    EXPECT_EQ(TMessagePlace().Line(7).Words(), "строка 7");
    EXPECT_EQ(TMessagePlace().Column(1, "").Words(), "столбец 1 «»");
    EXPECT_EQ(TMessagePlace().File("«v.txt»").Line(2).Words(), "«v.txt», строка 2");
    EXPECT_EQ(TMessagePlace().Argument(3).Words(), "аргумент 3");
    EXPECT_EQ(TMessagePlace().Part(3, 4).Words(), "часть 3 из 4");
    // Numbers grouped as sizes are, a long column name cut.
    EXPECT_EQ(TMessagePlace().Line(1'002).Column(12'345, std::string(45, 'c')).Character(1'000'000).Words(),
              "строка 1\u00A0002, столбец 12\u00A0345 «" + std::string(40, 'c') + "…», символ 1\u00A0000\u00A0000");
    EXPECT_EQ(TMessagePlace().Part(1'001, 1'002).Words(), "часть 1\u00A0001 из 1\u00A0002");
    // One entry from two sources, told apart.
    EXPECT_EQ(TMessagePlace::BothSources("«defaults.vars», строка 1", TMessagePlace().Column(5)),
              "«defaults.vars», строка 1; столбец 5 таблицы");
    EXPECT_EQ(TMessagePlace::BothSources("", TMessagePlace().Column(5)), "столбец 5 таблицы");
}

TEST(MessagePlace, PlacesInAText) {
    struct Case {
        std::string text;
        std::size_t offset;
        std::size_t line, character;
    };
    const Case cases[] = {
        {"ab\r\nЩиx", 8, 2, 3},  {"ab\r\nЩиx", 0, 1, 1},
        {"a\rb\nc", 4, 3, 1},  // a lone CR and a lone LF each end a line
        {"a\r\n\r\nb", 5, 3, 1}, {"🔥🔥x", 8, 1, 3},
    };
    for (const auto& c : cases) {
        const TTextPlace place = LocateInText(c.text, c.offset);
        EXPECT_EQ(place.Line, c.line) << c.text;
        EXPECT_EQ(place.Character, c.character) << c.text;
    }
}
