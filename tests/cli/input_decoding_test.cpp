// Byte-order marks, UTF-16, Windows-1251 and the messages for broken text,
// read whole and one byte at a time.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_errors.h"
#include "cli/decoding/input_decoding.h"
#include "tests/cli/memory_source.h"

using namespace cli;
using namespace std::string_literals;

namespace {

std::string Utf16Le(std::u16string_view text, bool mark = true) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::string Utf16Be(std::u16string_view text, bool mark = true) {
    std::string bytes = mark ? "\xFE\xFF" : "";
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
        // UTF-16 without a mark, as declared; a mark still wins.
        {Utf16Le(u"key\tЩит 🔥\r\n", false), TDeclaredEncoding::Utf16Le, "key\tЩит 🔥\r\n", TTextSource::Utf16, false},
        {Utf16Be(u"key\tЩит 🔥\r\n", false), TDeclaredEncoding::Utf16Be, "key\tЩит 🔥\r\n", TTextSource::Utf16, false},
        {Utf16Be(u"Ж"), TDeclaredEncoding::Utf16Le, "Ж", TTextSource::Utf16, true},
        // A UTF-8 mark wins over a declared Windows-1251, so that a table
        // written by an earlier run with it reads back.
        {"\xEF\xBB\xBFЩит", cp1251, "Щит", TTextSource::Utf8, true},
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

// NUL bytes in the first line of a file read as UTF-8 or Windows-1251: UTF-16
// without a mark, refused with the --encoding that reads it, the likelier
// byte order first. NUL bytes after the first line are the text's own.
TEST(TextDecoder, Utf16WithoutAMarkIsNamed) {
    const std::string le = "Укажите --encoding utf-16le (или --encoding utf-16be).";
    const std::string be = "Укажите --encoding utf-16be (или --encoding utf-16le).";
    struct Case {
        std::string bytes;
        TDeclaredEncoding declared;
        std::string refusal;  // empty: read
    };
    const Case cases[] = {
        {Utf16Le(u"key;text\r\n", false), TDeclaredEncoding::Utf8, le},
        {Utf16Be(u"key;text\r\n", false), TDeclaredEncoding::Utf8, be},
        {Utf16Le(u"Щ", false), TDeclaredEncoding::Cp1251, ""},  // 29 04: no NUL byte, read as Windows-1251
        {Utf16Le(u"ab", false), TDeclaredEncoding::Cp1251, le},
        {"ab\ncd\0"s, TDeclaredEncoding::Utf8, ""},
        {"ab\rcd\0"s, TDeclaredEncoding::Utf8, ""},
        {"abc\0\n"s, TDeclaredEncoding::Utf8, le},  // a NUL at an odd place: the low byte of a character
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{3}}) {
            TMemorySource source(c.bytes, piece);
            TTextDecoder decoder(source, c.declared, "«t.csv»");
            std::string text;
            try {
                while (decoder.ReadMore(text)) {
                }
                EXPECT_EQ(c.refusal, "") << "read: " << c.bytes;
            } catch (const TInputError& error) {
                EXPECT_EQ(
                    error.Message(),
                    c.refusal.empty()
                        ? ""
                        : "«t.csv»: в первой строке есть нулевые байты — похоже, файл в кодировке UTF-16 без метки "
                          "порядка байтов. " +
                              c.refusal)
                    << "piece " << piece;
            }
        }
    }
}

// UTF-16 declared in the byte order the file contradicts: refused with the
// other order named, however the reads cut the file; text that reads well
// either way, or better as declared, is read as declared.
TEST(TextDecoder, Utf16InTheOtherByteOrderIsRefused) {
    const std::string toLe =
        "«t.csv»: байты файла идут в другом порядке — это UTF-16LE, а указано --encoding utf-16be. Укажите "
        "--encoding utf-16le.";
    const std::string toBe =
        "«t.csv»: байты файла идут в другом порядке — это UTF-16BE, а указано --encoding utf-16le. Укажите "
        "--encoding utf-16be.";
    const std::u16string longHeader = u"id\ttext" + std::u16string(3000, u'\t') + u"\r\nk\tЩит\r\n";
    struct Case {
        std::string bytes;
        TDeclaredEncoding declared;
        std::string refusal;  // empty: read as declared
    };
    const auto le = TDeclaredEncoding::Utf16Le;
    const auto be = TDeclaredEncoding::Utf16Be;
    const Case cases[] = {
        {Utf16Le(u"id\ttext\r\nk\tЩит\r\n", false), be, toLe},
        {Utf16Be(u"id\ttext\r\nk\tЩит\r\n", false), le, toBe},
        {Utf16Le(u"Щит и меч", false), be, toLe},  // Cyrillic alone: high bytes 4
        {Utf16Le(longHeader, false), be, toLe},      // judged on the first 4 KiB
        {Utf16Le(u"id\ttext\r\nk\tЩит\r\n", false), le, ""},
        {Utf16Be(u"Щит и меч", false), be, ""},
        {Utf16Be(u"你好世界\n", false), be, ""},
        {Utf16Be(u"你好世界\n", false), le, ""},  // nothing tells: read as declared
        {Utf16Le(u"Ж"), be, ""},                   // a mark decides
        {"", be, ""},
        {"a", be, ""},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{3}, std::size_t{4095}}) {
            TMemorySource source(c.bytes, piece);
            TTextDecoder decoder(source, c.declared, "«t.csv»");
            std::string text;
            std::string refusal;
            try {
                while (decoder.ReadMore(text)) {
                }
            } catch (const TInputError& error) {
                refusal = error.Message();
                EXPECT_EQ(text, "") << "text handed out before the refusal, piece " << piece;
            }
            EXPECT_EQ(refusal, c.refusal) << "piece " << piece;
        }
    }
}

// Windows-1251 declared for a file that reads as UTF-8: refused at its first
// non-ASCII character, the verdict taken from the first piece that has one.
// Pure ASCII reads the same either way, and Windows-1251 text with Cyrillic
// is not well-formed UTF-8.
TEST(ReadWholeText, Utf8DeclaredAsWindows1251IsRefused) {
    const std::string looksUtf8 =
        "текст похож на UTF-8, а не на Windows-1251: уберите --encoding cp1251, файлы UTF-8 читаются без него.";
    struct Case {
        std::string bytes;
        std::string result;  // or the start of the message
    };
    const Case cases[] = {
        {"plain ASCII\nonly", "plain ASCII\nonly"},
        {"a\r\nb Щит", "d.txt, строка 2, символ 3: " + looksUtf8},
        {"ab «кв»", "d.txt, строка 1, символ 4: " + looksUtf8},
        {"\xCF\xF0\xE8\xE2\xE5\xF2 \xE2\xF1\xE5\xEC", "Привет всем"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{3}}) {
            TMemorySource source(c.bytes, piece);
            try {
                EXPECT_EQ(ReadWholeText(source, TDeclaredEncoding::Cp1251, "d.txt"), c.result);
            } catch (const TInputError& error) {
                EXPECT_EQ(error.Message(), c.result) << "piece " << piece;
            }
        }
    }
    // Well formed for a character, broken after it: Windows-1251, however
    // the reads cut it («Жё» alone is well-formed UTF-8).
    const std::pair<std::string, std::string> splits[] = {{"x \xC2\xBB\xE0\xF0", "x В»ар"},
                                                           {"\xC6\xB8\xE0\xF0", "Жёар"}};
    for (const auto& [bytes, text] : splits) {
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
            TMemorySource source(bytes, piece);
            EXPECT_EQ(ReadWholeText(source, TDeclaredEncoding::Cp1251, "d.txt"), text) << piece;
        }
    }
    // Past the window the verdict is taken on, later bytes do not count.
    TMemorySource late("\xC6\xB8" + std::string(1 << 20, 'x') + "\xE0", 4096);
    EXPECT_THROW(ReadWholeText(late, TDeclaredEncoding::Cp1251, "d.txt"), TInputError);
}

// No text is handed out before the first line is judged: a piece that is not
// well formed never comes before the NUL bytes that name the file UTF-16,
// whatever the read sizes.
TEST(TextDecoder, FirstLineJudgedBeforeAnyText) {
    for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        TMemorySource source("a\xFF" + std::string(100, 'b') + "\0c\n"s, piece);
        TTextDecoder decoder(source, TDeclaredEncoding::Utf8, "d.txt");
        std::string text;
        EXPECT_THROW(decoder.ReadMore(text), TInputError) << piece;
        EXPECT_EQ(text, "") << piece;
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
