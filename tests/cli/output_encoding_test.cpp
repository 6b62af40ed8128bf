// The output's encodings: which one is chosen, the bytes each writes, and the
// characters Windows-1251 cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "cli/decoding/cp1251.h"
#include "cli/decoding/output_encoding.h"

using namespace cli;
using namespace std::string_literals;

TEST(ChooseOutputEncoding, AskedElseWhatTheSpreadsheetReadsBackAndATerminalGetsText) {
    using E = TOutputEncoding;
    struct Case {
        std::optional<E> asked;
        bool forSpreadsheet;
        bool toTerminal;
        E chosen;
    };
    const Case cases[] = {
        {std::nullopt, false, false, E::Utf8}, {std::nullopt, true, false, E::Utf8Bom},
        {E::Cp1251, true, false, E::Cp1251},   {E::Utf8, true, false, E::Utf8},
        {E::Utf16, false, false, E::Utf16},    {E::Utf16, false, true, E::Utf8},
        {std::nullopt, true, true, E::Utf8},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseOutputEncoding(c.asked, c.forSpreadsheet, c.toTerminal), c.chosen);
}

TEST(AppendEncoded, EachEncodingsBytes) {
    using E = TOutputEncoding;
    struct Case {
        E encoding;
        std::string bytes;
    };
    const std::string text = "Ёж;«x» №5 €\r\n";
    const Case cases[] = {
        {E::Utf8, text},
        {E::Utf8Bom, text},  // the mark is the file's start, not the text's
        {E::Cp1251, "\xA8\xE6;\xABx\xBB \xB9\x35 \x88\r\n"},
        {E::Utf16, "\x01\x04\x36\x04;\0\xAB\0x\0\xBB\0 \0\x16\x21\x35\0 \0\xAC\x20\r\0\n\0"s},
    };
    for (const auto& c : cases) {
        std::string out = "<";
        AppendEncoded(out, text, c.encoding);
        EXPECT_EQ(out, "<" + c.bytes) << static_cast<int>(c.encoding);
        EXPECT_FALSE(FindUnencodable(text, c.encoding));
    }
    EXPECT_EQ(OutputStart(E::Utf8), "");
    EXPECT_EQ(OutputStart(E::Utf8Bom), "\xEF\xBB\xBF");
    EXPECT_EQ(OutputStart(E::Cp1251), "");
    EXPECT_EQ(OutputStart(E::Utf16), "\xFF\xFE");
    std::string pair;
    AppendEncoded(pair, "🔥", E::Utf16);
    EXPECT_EQ(pair, "\x3D\xD8\x25\xDD");  // a surrogate pair
}

TEST(FindUnencodable, TheFirstCharacterWindows1251Lacks) {
    struct Case {
        std::string text;
        std::size_t offset;  // npos: none
        char32_t codePoint;
        std::string written;
    };
    const Case cases[] = {
        {"Щит «x»", std::string::npos, 0, "\xD9\xE8\xF2 \xABx\xBB"},
        {"Щит ü", 7, U'ü', "\xD9\xE8\xF2 ?"},
        {"a🔥b ñ", 1, U'🔥', "a?b ?"},
        {"日本", 0, U'日', "??"},
    };
    for (const auto& c : cases) {
        const auto found = FindUnencodable(c.text, TOutputEncoding::Cp1251);
        if (c.offset == std::string::npos) {
            EXPECT_FALSE(found) << c.text;
        } else {
            ASSERT_TRUE(found) << c.text;
            EXPECT_EQ(found->Offset, c.offset);
            EXPECT_EQ(found->CodePoint, c.codePoint);
        }
        EXPECT_FALSE(FindUnencodable(c.text, TOutputEncoding::Utf16));
        std::string written;
        AppendEncoded(written, c.text, TOutputEncoding::Cp1251);
        EXPECT_EQ(written, c.written);
    }
    EXPECT_EQ(UnencodableMessage(U'ü'), "символ «ü» (U+00FC) не записать в Windows-1251 (--output-encoding cp1251).");
    EXPECT_EQ(UnencodableMessage(U'🔥'), "символ «🔥» (U+1F525) не записать в Windows-1251 (--output-encoding cp1251).");
}

// Every byte of Windows-1251 read and written back is the same byte.
TEST(Cp1251, EveryByteRoundTrips) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        const auto back = UnicodeToCp1251(Cp1251ToUnicode(static_cast<unsigned char>(byte)));
        ASSERT_TRUE(back) << byte;
        EXPECT_EQ(*back, byte);
    }
    EXPECT_EQ(Cp1251ToUnicode(0xA8), U'Ё');
    EXPECT_EQ(Cp1251ToUnicode(0xB9), U'№');
    EXPECT_FALSE(UnicodeToCp1251(U'ü'));
}
