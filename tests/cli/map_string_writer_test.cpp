// The map's string table written back: byte for byte when nothing changed,
// and a changed string's text alone in new words, with its line ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cli/strings/map_string_reader.h"
#include "cli/strings/map_string_writer.h"
#include "tests/cli/memory_source.h"

using namespace cli;

namespace {

using TChanges = std::vector<std::pair<std::size_t, std::vector<std::string>>>;

// Reads the whole source in one piece under the declared encoding.
TMapStringTable Read(const std::string& bytes, TDeclaredEncoding declared = TDeclaredEncoding::Utf8) {
    TMemorySource source(bytes);
    return ReadMapStrings(source, declared, "«w.wts»");
}

// The sink lambda receives the output in pieces and appends them, and Replace calls run in the
// order given. With no changes only the constructor and Finish run, and the tests expect the whole
// file from them.
std::string Write(const TMapStringTable& table, const TChanges& changes) {
    std::string out;
    TMapStringWriter writer(table, [&out](std::string_view piece) { out.append(piece); });
    for (const auto& [index, lines] : changes) writer.Replace(index, lines);
    writer.Finish();
    return out;
}

// The text in UTF-16, with its mark when `mark`.
std::string Utf16(const std::u16string& text, bool bigEndian, bool mark) {
    std::string bytes;
    // The mark is U+FEFF in the same byte order as the text; a character outside the BMP, such as
    // the emoji below, takes two units here.
    for (const char16_t unit : (mark ? u"\uFEFF" : u"") + text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

}  // namespace

TEST(MapStringWriter, NothingChangedGivesTheSameBytes) {
    // The cases mix line ends, keep spaces after numbers and braces, include an empty file and a
    // bare mark, and cover Windows-1251 and UTF-16 in both byte orders, with and without a mark.
    const std::pair<std::string, TDeclaredEncoding> cases[] = {
        {"STRING 1\n{\nУрон\n}\n", TDeclaredEncoding::Utf8},
        {"\xEF\xBB\xBFSTRING 1\r\n// c\r\n{\r\na\r\nb\r\n}\r\n\r\n", TDeclaredEncoding::Utf8},
        {"// note\n\nSTRING 1\r\n{\na\r\nb\rc\n}\r\n \t\nSTRING 1\r{\r}\r// after\n\n", TDeclaredEncoding::Utf8},
        {"STRING 007  \n\n// x\n{ \n{\n}x\n} \t\nSTRING 2\n{\n\n}", TDeclaredEncoding::Utf8},
        {"", TDeclaredEncoding::Utf8},
        {"\xEF\xBB\xBF", TDeclaredEncoding::Utf8},
        {"STRING 1\r\n{\r\n\xD3\xF0\xEE\xED \x98\xFF\r\n}\r\n", TDeclaredEncoding::Cp1251},
        {Utf16(u"STRING 1\r\n{\r\nУрон 😀\r\n}\r\n", false, true), TDeclaredEncoding::Utf8},
        {Utf16(u"STRING 1\r\n{\r\nУрон 😀\r\n}\r\n", true, true), TDeclaredEncoding::Utf8},
        {Utf16(u"STRING 1\r\n{\r\nУрон\r\n}\r\n", false, false), TDeclaredEncoding::Utf16Le},
        {Utf16(u"STRING 1\r\n{\r\nУрон\r\n}\r\n", true, false), TDeclaredEncoding::Utf16Be},
    };
    for (const auto& [bytes, declared] : cases) {
        const TMapStringTable table = Read(bytes, declared);
        EXPECT_EQ(Write(table, {}), bytes);
        // Each string given its own lines back: joined as they were.
        TChanges same;
        // Every string replaced by its own line texts, without their ends, must still give the
        // original bytes, so the writer has to restore each line's end from the file, lone CR
        // included.
        for (std::size_t i = 0; i < table.Strings.size(); ++i) {
            std::vector<std::string> lines;
            for (const TMapStringLine& line : table.Lines(table.Strings[i])) lines.emplace_back(line.Text);
            same.emplace_back(i, lines);
        }
        EXPECT_EQ(Write(table, same), bytes);
    }
}

TEST(MapStringWriter, AChangedStringKeepsItsLineEnds) {
    struct Case {
        std::string_view name;
        std::string bytes;
        TChanges changes;
        std::string written;
    };
    const Case cases[] = {
        {"CR LF, more lines",
         "STRING 1\r\n{\r\na\r\nb\r\n}\r\nSTRING 2\r\n{\r\nc\r\n}\r\n",
         {{0, {"x", "y", "z"}}},
         "STRING 1\r\n{\r\nx\r\ny\r\nz\r\n}\r\nSTRING 2\r\n{\r\nc\r\n}\r\n"},
        {"each line keeps its own end; later lines take the last break",
         "STRING 1\n{\r\na\r\nb\nc\n}\n",
         {{0, {"1", "2", "3", "4"}}},
         "STRING 1\n{\r\n1\r\n2\n3\n4\n}\n"},
        {"fewer lines", "STRING 1\n{\r\na\r\nb\nc\n}\n", {{0, {"одна"}}}, "STRING 1\n{\r\nодна\n}\n"},
        {"a one-line string takes the `{` line's end",
         "STRING 1\r\n{\r\nx\n}",
         {{0, {"a", "b"}}},
         "STRING 1\r\n{\r\na\r\nb\n}"},
        {"a string without lines gets one", "STRING 1\r\n{\r\n}\r\n", {{0, {"a"}}}, "STRING 1\r\n{\r\na\r\n}\r\n"},
        {"a string without lines given nothing stays", "STRING 1\r\n{\r\n}\r\n", {{0, {""}}}, "STRING 1\r\n{\r\n}\r\n"},
        {"no lines is the empty text", "STRING 1\n{\nabc\n}\n", {{0, {}}}, "STRING 1\n{\n\n}\n"},
        {"the second definition of a number",
         "STRING 5\n{\nfirst\n}\nSTRING 5\n{\nsecond\n}\n",
         {{1, {"new"}}},
         "STRING 5\n{\nfirst\n}\nSTRING 5\n{\nnew\n}\n"},
        {"the mark, comments and what follows the last entry kept",
         "\xEF\xBB\xBFSTRING 1\r\n// c\r\n{\r\nold\r\n}\r\n\r\n// end",
         {{0, {"новый"}}},
         "\xEF\xBB\xBFSTRING 1\r\n// c\r\n{\r\nновый\r\n}\r\n\r\n// end"},
        {"some strings changed, others not",
         "STRING 1\n{\na\n}\nSTRING 2\n{\nb\n}\nSTRING 3\n{\nc\n}\nSTRING 4\n{\nd\n}\n",
         {{1, {"B"}}, {3, {"D"}}},
         "STRING 1\n{\na\n}\nSTRING 2\n{\nB\n}\nSTRING 3\n{\nc\n}\nSTRING 4\n{\nD\n}\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Write(Read(c.bytes), c.changes), c.written) << c.name;
}

TEST(MapStringWriter, ANewTextInTheTablesEncoding) {
    struct Case {
        std::string_view name;
        std::string bytes;
        TDeclaredEncoding declared;
        std::string written;
    };
    const Case cases[] = {
        {"Windows-1251", "STRING 1\r\n{\r\n\xD3\xF0\xEE\xED\r\n}\r\n", TDeclaredEncoding::Cp1251,
         "STRING 1\r\n{\r\n\xCC\xE0\xED\xE0\r\n}\r\n"},
        {"UTF-16LE", Utf16(u"STRING 1\r\n{\r\nУрон\r\n}\r\n", false, true), TDeclaredEncoding::Utf8,
         Utf16(u"STRING 1\r\n{\r\nМана\r\n}\r\n", false, true)},
        {"UTF-16BE", Utf16(u"STRING 1\r\n{\r\nУрон\r\n}\r\n", true, true), TDeclaredEncoding::Utf8,
         Utf16(u"STRING 1\r\n{\r\nМана\r\n}\r\n", true, true)},
        {"UTF-16BE without a mark", Utf16(u"STRING 1\r\n{\r\nУрон\r\n}\r\n", true, false), TDeclaredEncoding::Utf16Be,
         Utf16(u"STRING 1\r\n{\r\nМана\r\n}\r\n", true, false)},
    };
    // The new text comes out in Windows-1251, or in UTF-16 with the table's byte order and mark,
    // while the untouched bytes stay as read.
    for (const auto& c : cases) EXPECT_EQ(Write(Read(c.bytes, c.declared), {{0, {"Мана"}}}), c.written) << c.name;
}

// What a new text would weigh in the file, for fitting it under a byte limit.
TEST(MapStringWriter, JoinedTextIsTheNewTextAsTheFileHoldsIt) {
    const TMapStringTable table = Read("STRING 1\r\n{\r\nx\r\ny\r\n}\r\nSTRING 2\n{\n}\n");
    // JoinedText gives the new text in UTF-8 as the file would hold it, with the entry's breaks
    // between lines: "аб", CR LF and "c" make 7 bytes, the same count TextBytes gives for such a
    // string once read.
    EXPECT_EQ(JoinedText(table, table.Strings[0], std::vector<std::string>{"аб", "c"}), "аб\r\nc");
    EXPECT_EQ(JoinedText(table, table.Strings[0], std::vector<std::string>{"аб", "c"}).size(), 7u);
    EXPECT_EQ(JoinedText(table, table.Strings[0], std::vector<std::string>{"a", "", "b"}), "a\r\n\r\nb");
    // The second string has no lines, so the break between "a" and "b" comes from its `{` line,
    // LF.
    EXPECT_EQ(JoinedText(table, table.Strings[1], std::vector<std::string>{"a", "b"}), "a\nb");
    // An empty list joins to the empty text.
    EXPECT_EQ(JoinedText(table, table.Strings[1], std::vector<std::string>{}), "");
}

TEST(MapStringWriter, StringsComeInFileOrder) {
    const TMapStringTable table = Read("STRING 1\n{\na\n}\nSTRING 2\n{\nb\n}\n");
    std::string out;
    TMapStringWriter writer(table, [&out](std::string_view piece) { out.append(piece); });
    const std::vector<std::string> lines = {"x"};
    // Indexes must rise strictly. After index 1, going back to 0 or repeating 1 throws
    // std::logic_error, and so does 2, which is past the last of the two strings.
    writer.Replace(1, lines);
    EXPECT_THROW(writer.Replace(0, lines), std::logic_error);
    EXPECT_THROW(writer.Replace(1, lines), std::logic_error);
    EXPECT_THROW(writer.Replace(2, lines), std::logic_error);
}
