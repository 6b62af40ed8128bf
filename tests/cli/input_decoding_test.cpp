// Byte-order marks, UTF-16, Windows-1251 and the messages for broken text,
// read whole and one byte at a time.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_errors.h"
#include "cli/decoding/input_decoding.h"
#include "tests/cli/memory_source.h"

using namespace cli;

namespace {

std::string Utf16Le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::string Utf16Be(std::u16string_view text) {
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    return bytes;
}

}  // namespace

TEST(TextDecoder, EveryEncodingWholeAndInPieces) {
    struct Case {
        std::string bytes;
        TDeclaredEncoding declared;
        std::string text;
        TTextSource source;
        bool bom;
    };
    const auto utf8 = TDeclaredEncoding::Utf8;
    const auto cp1251 = TDeclaredEncoding::Cp1251;
    const Case cases[] = {
        {"Щит\r\n", utf8, "Щит\r\n", TTextSource::Utf8, false},
        {"\xEF\xBB\xBFЩит", utf8, "Щит", TTextSource::Utf8, true},
        {"\xEF\xBB\xBF", utf8, "", TTextSource::Utf8, true},
        {"", utf8, "", TTextSource::Utf8, false},
        {Utf16Le(u"Щит 🔥\n"), utf8, "Щит 🔥\n", TTextSource::Utf16, true},
        {Utf16Be(u"Щит 🔥\n"), utf8, "Щит 🔥\n", TTextSource::Utf16, true},
        // A byte-order mark wins over a declared Windows-1251.
        {Utf16Le(u"Ж"), cp1251, "Ж", TTextSource::Utf16, true},
        {"\xC0\xFF\xA8\xB8\xB9\x88\x98 \x96 ok", cp1251, "АяЁё№€\xC2\x98 – ok", TTextSource::Cp1251, false},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{3}}) {
            TMemorySource source(c.bytes, piece);
            TTextDecoder decoder(source, c.declared, "d.txt");
            std::string text;
            while (decoder.ReadMore(text)) {
            }
            EXPECT_EQ(text, c.text) << "piece " << piece;
            EXPECT_EQ(decoder.Source(), c.source);
            EXPECT_EQ(decoder.HadByteOrderMark(), c.bom);
        }
    }
}

TEST(ReadWholeText, BrokenTextNamesLineCharacterAndRemedy) {
    struct Case {
        std::string bytes;
        std::string_view message;
    };
    const Case cases[] = {
        {"Первая\r\nвто\xE0\xF0ая",
         "d.txt, строка 2, символ 4: текст не в кодировке UTF-8. Если файл сохранён в "
         "Windows-1251, укажите --encoding cp1251."},
        {"a\rb\n\xFF", "d.txt, строка 3, символ 1: текст не в кодировке UTF-8."},
        {Utf16Le(std::u16string(u"ab\n") + char16_t(0xDC00)), "d.txt, строка 2, символ 1: текст UTF-16 повреждён"},
        {Utf16Le(u"ab") + "\x41", "d.txt, строка 1, символ 3: текст UTF-16 повреждён"},
    };
    for (const auto& c : cases) {
        TMemorySource source(c.bytes);
        try {
            ReadWholeText(source, TDeclaredEncoding::Utf8, "d.txt");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TInputError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}
