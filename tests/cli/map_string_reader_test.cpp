// The map's string table read as the game and the editor read it, whole and
// a byte at a time, and every way a file can fail to be one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/strings/map_string_reader.h"
#include "tests/cli/memory_source.h"

using namespace cli;
using namespace std::string_literals;

namespace {

// Reads the bytes through a TMemorySource made with the given piece size, under the declared
// encoding; «w.wts» is the file name that every expected message in this file starts with.
TMapStringTable Read(const std::string& bytes, std::size_t piece = std::string::npos,
                     TDeclaredEncoding declared = TDeclaredEncoding::Utf8) {
    TMemorySource source(bytes, piece);
    return ReadMapStrings(source, declared, "«w.wts»");
}

// Reads the whole file in one piece and returns the TInputError message. A successful read returns
// a sentence that no expected message matches, so the comparison fails and prints it. Any other
// exception type escapes and fails the test.
std::string ReadError(const std::string& bytes, TDeclaredEncoding declared = TDeclaredEncoding::Utf8) {
    try {
        Read(bytes, std::string::npos, declared);
    } catch (const TInputError& error) {
        return error.Message();
    }
    return "(read without an error)";
}

// The defaults describe the usual entry: no comments, the first definition of its number, and at
// least one line inside the braces; each case lists only the fields that differ.
struct TExpected {
    std::uint32_t Number;
    std::string Text;
    std::vector<std::string> Comments = {};
    // Set for a repeated number to the index in Strings of that number's first definition; in the
    // repeated-number case both later STRING 5 entries point at index 0, not at the entry just
    // before them.
    std::optional<std::size_t> FirstDefinition = std::nullopt;
    // True only when nothing lies between the braces; an entry holding one empty line has the same
    // empty text but false here.
    bool WithoutLines = false;
};

}  // namespace

TEST(MapStringReader, ReadingRules) {
    struct Case {
        std::string_view name;
        std::string bytes;
        std::vector<TExpected> strings;
    };
    // Expected texts join the lines with the file's own ends between them and drop the end before
    // `}`, so the mixed-ends case gives "a\r\nb\rc". Only `//` lines between a header and its `{`
    // become that entry's comments, trimmed of the slashes and the surrounding spaces: "//  second
    // " gives "second", while "// a note" and "// between" belong to no entry.
    const Case cases[] = {
        {"LF, no mark", "STRING 1\n{\nУрон\n}\n", {{1, "Урон"}}},
        {"CR LF and a mark, as the editor writes",
         "\xEF\xBB\xBFSTRING 62\r\n// Abilities: A06G (Покой), Researchubertip (Tooltip - Learn - Extended)\r\n{\r\n"
         "Призывает поток|n|cffffcc001-й уровень:|r\r\nвторая строка\r\n}\r\n\r\n",
         {{62,
           "Призывает поток|n|cffffcc001-й уровень:|r\r\nвторая строка",
           {"Abilities: A06G (Покой), Researchubertip (Tooltip - Learn - Extended)"}}}},
        {"mixed line ends, a lone CR too",
         "STRING 1\r\n{\na\r\nb\rc\n}\r\nSTRING 2\r{\rx\r}",
         {{1, "a\r\nb\rc"}, {2, "x"}}},
        {"spaces after the number and after the braces", "STRING 7  \t\n{ \t\nt\n}  \n", {{7, "t"}}},
        {"the number as written: leading zeros, the largest",
         "STRING 007\n{\na\n}\nSTRING\t4294967295\n{\nb\n}\n",
         {{7, "a"}, {4294967295u, "b"}}},
        {"blank lines and comments before, between and after entries",
         "// a note\n\nSTRING 1\n{\na\n}\n\n// between\n \t\nSTRING 2\n\n//  second  \n\n{\nb\n}\n\n// after\n\n",
         {{1, "a"}, {2, "b", {"second"}}}},
        {"braces, comments and STRING words inside a text are text",
         "STRING 1\n{\n{\n} }\n }\n}x\n{}\n// not a comment\nSTRINGS\nSTRING x\n}\n",
         {{1, "{\n} }\n }\n}x\n{}\n// not a comment\nSTRINGS\nSTRING x"}}},
        {"empty lines inside and at the end of a text", "STRING 1\n{\n\na\n\n\n}\n", {{1, "\na\n\n"}}},
        {"an empty string: one empty line", "STRING 1\n{\n\n}\n", {{1, ""}}},
        {"an empty string: no line at all", "STRING 1\r\n{\r\n}\r\n", {{1, "", {}, std::nullopt, true}}},
        {"a number defined again: the first definition named",
         "STRING 5\n{\nfirst\n}\nSTRING 6\n{\nx\n}\nSTRING 5\n{\nsecond\n}\nSTRING 5\n{\nthird\n}\n",
         {{5, "first"}, {6, "x"}, {5, "second", {}, 0}, {5, "third", {}, 0}}},
        {"no line end after the last brace", "STRING 1\n{\na\n}", {{1, "a"}}},
        {"spaces kept at a text's ends", "STRING 1\n{\n  a \n}\n", {{1, "  a "}}},
        {"an empty file", "", {}},
        {"a mark and comments alone", "\xEF\xBB\xBF// nothing yet\r\n\r\n", {}},
    };
    for (const auto& c : cases) {
        // Pieces of one and two bytes split CR LF pairs and two-byte Cyrillic characters between
        // reads, and every case must give the same table at all three sizes.
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{2}}) {
            const TMapStringTable table = Read(c.bytes, piece);
            // ASSERT ends the whole test on a count mismatch, so later cases go unchecked, but
            // Strings is never indexed past its end.
            ASSERT_EQ(table.Strings.size(), c.strings.size()) << c.name;
            for (std::size_t i = 0; i < c.strings.size(); ++i) {
                const TMapString& got = table.Strings[i];
                const TExpected& expected = c.strings[i];
                EXPECT_EQ(got.Number, expected.Number) << c.name << ", string " << i;
                // The text is asked of the table, given the entry, rather than of the entry alone.
                EXPECT_EQ(table.Text(got), expected.Text) << c.name << ", string " << i;
                EXPECT_EQ(got.Comments, expected.Comments) << c.name << ", string " << i;
                EXPECT_EQ(got.FirstDefinition, expected.FirstDefinition) << c.name << ", string " << i;
                EXPECT_EQ(got.WithoutLines, expected.WithoutLines) << c.name << ", string " << i;
            }
        }
    }
}

TEST(MapStringReader, NamesAndLinesForMessages) {
    // The file lines here are: first "// x", then a blank, the header third, comments fourth and
    // fifth, `{` sixth, text seventh and eighth, `}` ninth and the second header tenth. They are
    // counted from one, across CR LF and LF alike.
    const TMapStringTable table =
        Read("// x\r\n\r\nSTRING 007\r\n// a\r\n// b\r\n{\r\nl1\r\nl2\r\n}\r\nSTRING 8\n{\n}\n");
    ASSERT_EQ(table.Strings.size(), 2u);
    // Name keeps the header as written, leading zeros included, although Number is 7.
    EXPECT_EQ(table.Strings[0].Name, "STRING 007");
    EXPECT_EQ(table.Strings[0].Line, 3u);
    EXPECT_EQ(table.Strings[0].TextLine, 7u);
    EXPECT_EQ(table.Strings[1].Name, "STRING 8");
    EXPECT_EQ(table.Strings[1].Line, 10u);
    // The file line is TextLine plus the text line minus one: 7 + 2 - 1 = 8; the column is printed
    // only when it is given.
    EXPECT_EQ(MapStringPlace("«w.wts»", table.Strings[0], 2, 5),
              "«w.wts», строка 8 (STRING 007, строка 2 текста), символ 5");
    EXPECT_EQ(MapStringPlace("«w.wts»", table.Strings[0], 1), "«w.wts», строка 7 (STRING 007, строка 1 текста)");
}

// Each line with the line end that follows it in the file; the last line's
// end closes the text and is none of it.
TEST(MapStringReader, LinesKeepTheirEnds) {
    using TLines = std::vector<std::pair<std::string, std::string>>;
    // Each pair is a line's text and the end that follows it; the ends of the `{` and `}` lines
    // never appear.
    const std::pair<std::string, TLines> cases[] = {
        {"STRING 1\r\n{\r\na\r\nb\nc\rd\r\n}\r\n", {{"a", "\r\n"}, {"b", "\n"}, {"c", "\r"}, {"d", ""}}},
        {"STRING 1\n{\nодна\n}\n", {{"одна", ""}}},
        {"STRING 1\n{\n\n}\n", {{"", ""}}},
        {"STRING 1\n{\nx\n\n}\n", {{"x", "\n"}, {"", ""}}},
        {"STRING 1\n{\n}\n", {}},
    };
    for (const auto& [bytes, expected] : cases) {
        const TMapStringTable table = Read(bytes);
        ASSERT_EQ(table.Strings.size(), 1u) << bytes;
        TLines lines;
        for (const TMapStringLine& line : table.Lines(table.Strings[0])) lines.emplace_back(line.Text, line.End);
        EXPECT_EQ(lines, expected) << bytes;
    }
}

// As the game's byte limits count them: UTF-8 bytes, a CR LF two of them.
TEST(MapStringReader, TextBytesAsTheyStandInTheFile) {
    // Worked counts: "аб" is four UTF-8 bytes, plus two for CR LF and one for "c", gives 7; with
    // LF it is 6; "|cffffcc00" is ten bytes, "Урон" eight and "|r" two, giving 20.
    const std::pair<std::string, std::size_t> cases[] = {
        {"STRING 1\r\n{\r\nаб\r\nc\r\n}\r\n", 7},
        {"STRING 1\n{\nаб\nc\n}\n", 6},
        {"STRING 1\n{\n|cffffcc00Урон|r\n}\n", 20},
        {"STRING 1\n{\n\n}\n", 0},
        {"STRING 1\n{\n}\n", 0},
    };
    // at(0) throws instead of reading past an empty Strings if a case parses to no entry.
    for (const auto& [bytes, size] : cases) EXPECT_EQ(Read(bytes).Strings.at(0).TextBytes(), size) << bytes;
}

TEST(MapStringReader, OtherEncodingsComeOutAsUtf8) {
    const std::string utf8 = "STRING 1\r\n{\r\nУрон\r\n}\r\n";
    // The marks FF FE and FE FF open the little- and big-endian copies; every character of this
    // text is one UTF-16 unit, split into its low and high byte in each copy's order.
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (const char16_t unit : std::u16string(u"STRING 1\r\n{\r\nУрон\r\n}\r\n")) {
        utf16le += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        utf16be += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    }
    struct Case {
        std::string_view name;
        std::string bytes;
        TDeclaredEncoding declared;
        TTextSource source;
        bool mark;
        bool bigEndian;
    };
    // With a mark, the mark decides the byte order even though UTF-8 is declared; without one, the
    // declared Utf16Le decides and ByteOrderMark stays false.
    const Case cases[] = {
        {"Windows-1251", "STRING 1\r\n{\r\n\xD3\xF0\xEE\xED\r\n}\r\n", TDeclaredEncoding::Cp1251, TTextSource::Cp1251,
         false, false},
        {"UTF-16LE with a mark", utf16le, TDeclaredEncoding::Utf8, TTextSource::Utf16, true, false},
        {"UTF-16BE with a mark", utf16be, TDeclaredEncoding::Utf8, TTextSource::Utf16, true, true},
        {"UTF-16LE declared", utf16le.substr(2), TDeclaredEncoding::Utf16Le, TTextSource::Utf16, false, false},
    };
    for (const auto& c : cases) {
        // Pieces of three bytes split UTF-16 units and CR LF pairs between reads.
        const TMapStringTable table = Read(c.bytes, 3, c.declared);
        // Content is the whole file in UTF-8 without a mark, and it is identical for all four
        // sources.
        EXPECT_EQ(table.Content, utf8) << c.name;
        ASSERT_EQ(table.Strings.size(), 1u) << c.name;
        EXPECT_EQ(table.Text(table.Strings[0]), "Урон") << c.name;
        EXPECT_EQ(table.Encoding.Source, c.source) << c.name;
        EXPECT_EQ(table.Encoding.ByteOrderMark, c.mark) << c.name;
        EXPECT_EQ(table.Encoding.BigEndian, c.bigEndian) << c.name;
    }
}

TEST(MapStringReader, BadInputIsNamedByItsLine) {
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string message;
        TDeclaredEncoding declared = TDeclaredEncoding::Utf8;
    };
    // Each message starts with the place as MapStringPlace builds it; faults of the file as a
    // whole, such as the NUL in the first line or the archive, carry no line. Columns count
    // characters, not bytes: in "аб\0в" the NUL is character 3 but byte 5. A valid header inside
    // an open text reports that text as unclosed and names the header's line, while "STRING x"
    // inside a text stays text. The largest number, 2^32 - 1, is printed with no-break spaces
    // between digit groups.
    const Case cases[] = {
        {"not closed before the end", "STRING 1\n{\nтекст\n",
         "«w.wts», строка 1: текст STRING 1 не закрыт — до конца файла нет строки «}»."},
        {"not closed before the next entry", "STRING 1\r\n{\r\nтекст\r\nSTRING 2\r\n{\r\nx\r\n}\r\n",
         "«w.wts», строка 1: текст STRING 1 не закрыт — до «STRING 2» (строка 4) нет строки «}»."},
        {"the file ends after the header", "STRING 1\n// c\n",
         "«w.wts», строка 1: после «STRING 1» файл кончился — нет ни «{», ни текста."},
        {"a line where `{` should be", "STRING 1\n// c\nтекст\n{\n}\n",
         "«w.wts», строка 3 (STRING 1): после «STRING 1» и строк «//» должна идти строка «{», а здесь «текст»."},
        {"a line between entries", "STRING 1\n{\na\n}\nb\n}\n",
         "«w.wts», строка 5: после STRING 1 ожидалась следующая запись «STRING <номер>», а здесь «b». Если это "
         "продолжение текста STRING 1, то его раньше времени закрыла строка «}» выше."},
        {"a header without its number", "STRING one\n{\n}\n",
         "«w.wts», строка 1: запись должна начинаться строкой «STRING <номер>», а здесь «STRING one»."},
        {"a header with more after the number", "STRING 1\n{\n}\nSTRING 2 // x\n",
         "«w.wts», строка 4: запись должна начинаться строкой «STRING <номер>», а здесь «STRING 2 // x»."},
        {"a number too large", "STRING 4294967296\n{\n}\n",
         "«w.wts», строка 1: номер 4294967296 слишком велик: у строк карты номера от 0 до "
         "4\u00A0294\u00A0967\u00A0295."},
        {"a NUL byte in a text", "STRING 1\r\n{\r\nаб\0в\r\n}\r\n"s,
         "«w.wts», строка 3 (STRING 1, строка 1 текста), символ 3: нулевой байт — в таблице строк его быть не может: "
         "файл повреждён или это не текст."},
        {"a NUL byte in the first line", "STRING\0 1\n"s,
         "«w.wts»: в первой строке есть нулевые байты — похоже, файл в кодировке UTF-16 без метки порядка байтов. "
         "Укажите --encoding utf-16be (или --encoding utf-16le)."},
        {"a text not in UTF-8", "STRING 1\n{\nок\nб\xFFв\n}\n",
         "«w.wts», строка 4 (STRING 1, строка 2 текста), символ 2: текст не в кодировке UTF-8. Если файл сохранён в "
         "Windows-1251, укажите --encoding cp1251."},
        {"a comment not in UTF-8", "STRING 1\n// \xC0\xE1\n{\n}\n",
         "«w.wts», строка 2 (STRING 1), символ 4: текст не в кодировке UTF-8. Если файл сохранён в Windows-1251, "
         "укажите --encoding cp1251."},
        {"UTF-8 declared as Windows-1251", "STRING 1\n{\nУрон\n}\n",
         "«w.wts», строка 3 (STRING 1, строка 1 текста), символ 1: текст похож на UTF-8, а не на Windows-1251: "
         "уберите --encoding cp1251, файлы UTF-8 читаются без него.",
         TDeclaredEncoding::Cp1251},
        {"a CSV table given by mistake", "\xEF\xBB\xBFid;text\r\n1;Урон\r\n",
         "«w.wts», строка 1: это не таблица строк карты (war3map.wts): она состоит из записей «STRING <номер>», а "
         "здесь «id;text». Похоже, это таблица CSV."},
        {"some other text", "\n// x\nПривет\n",
         "«w.wts», строка 3: это не таблица строк карты (war3map.wts): она состоит из записей «STRING <номер>», а "
         "здесь «Привет»."},
        {"the map itself", "HM3W\0\0\0\0Map\0"s,
         "«w.wts»: это сама карта (архив MPQ), а не её таблица строк. Извлеките из карты файл war3map.wts и укажите "
         "его."},
        {"a protected map's bare archive", "MPQ\x1A\x20\0\0\0"s,
         "«w.wts»: это сама карта (архив MPQ), а не её таблица строк. Извлеките из карты файл war3map.wts и укажите "
         "его."},
    };
    // Each message is compared whole, words and punctuation included.
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.bytes, c.declared), c.message) << c.name;
}

// A fault is told where it is met: a faulty line after a line out of place
// is not reached.
TEST(MapStringReader, TheFirstFaultInTheFileIsTold) {
    // The fourth file line is out of place, so the invalid byte on the fifth line is never
    // reached.
    EXPECT_EQ(ReadError("STRING 1\n{\n}\nx\n\xFF\n"),
              "«w.wts», строка 4: после STRING 1 ожидалась следующая запись «STRING <номер>», а здесь «x». Если это "
              "продолжение текста STRING 1, то его раньше времени закрыла строка «}» выше.");
    // Here the invalid byte on the third line comes first and is reported before the stray fifth
    // line: faults of either kind are told in file order.
    EXPECT_EQ(ReadError("STRING 1\n{\n\xFF\n}\nx\n"),
              "«w.wts», строка 3 (STRING 1, строка 1 текста), символ 1: текст не в кодировке UTF-8. Если файл "
              "сохранён в Windows-1251, укажите --encoding cp1251.");
}
