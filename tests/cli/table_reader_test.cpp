// The table reader on what spreadsheets write, whole and one byte at a time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/table/table_reader.h"
#include "tests/cli/memory_source.h"

using namespace cli;

namespace {

using TRows = std::vector<std::vector<std::string>>;

struct TRead {
    TRows Rows;  // the header first
    char Separator = 0;
    std::string LineEnd;
    // One number per data row, in the same order as Rows after the header.
    std::vector<std::uint64_t> Numbers;  // of the data rows
};

// Bytes reach the decoder in pieces of the given size, npos meaning all at once. Separator and
// LineEnd are read after Header, once the header has settled them.
TRead ReadTable(const std::string& bytes, std::optional<char> separator, std::size_t piece,
                TDeclaredEncoding encoding = TDeclaredEncoding::Utf8) {
    TMemorySource source(bytes, piece);
    TTextDecoder text(source, encoding, "t.csv");
    TTableReader reader(text, separator);
    TRead read{{reader.Header()}, reader.Separator(), std::string(reader.LineEnd()), {}};
    TRowBlock block;
    // Each block is copied out before the next call reuses it, and the loop ends when ReadRows
    // returns false.
    while (reader.ReadRows(block, 64, 2)) {  // tiny batches: rows across many blocks
        for (std::size_t row = 0; row < block.RowCount(); ++row) {
            std::vector<std::string> cells;
            for (std::size_t cell = 0; cell < block.CellCount(row); ++cell) cells.emplace_back(block.Cell(row, cell));
            read.Rows.push_back(cells);
            read.Numbers.push_back(block.RowNumber(row));
        }
    }
    return read;
}

}  // namespace

TEST(TableReader, WhatSpreadsheetsWrite) {
    struct Case {
        std::string_view name;
        std::string bytes;
        std::optional<char> separator;
        TRows rows;
        char writeSeparator;
        std::string_view lineEnd;
    };
    // With no separator given, the header decides it, and a one-column header gets ';'. The line
    // end written back is the one the file used: CR LF, LF or a lone CR.
    const Case cases[] = {
        {"semicolon, CR LF", "id;text\r\na;b\r\n", {}, {{"id", "text"}, {"a", "b"}}, ';', "\r\n"},
        {"comma, LF, no final break", "id,text\nx,y", {}, {{"id", "text"}, {"x", "y"}}, ',', "\n"},
        {"tab, lone CR", "id\ttext\rx\ty\r", {}, {{"id", "text"}, {"x", "y"}}, '\t', "\r"},
        {"quotes, doubled quotes, separators and breaks inside",
         "id;text\r\n\"a;b\";\"он сказал \"\"да\"\"\r\nи ушёл\"\r\n",
         {},
         {{"id", "text"}, {"a;b", "он сказал \"да\"\r\nи ушёл"}},
         ';',
         "\r\n"},
        {"quoted header cells count no separators inside",
         "\"a,b\";c;d\n1;2;3\n",
         {},
         {{"a,b", "c", "d"}, {"1", "2", "3"}},
         ';',
         "\n"},
        {"empty cells and an empty quoted cell", "a;b;c\n;\"\";\n", {}, {{"a", "b", "c"}, {"", "", ""}}, ';', "\n"},
        {"ragged rows come as they are",
         "a;b;c\n1\n1;2;3;4\n",
         {},
         {{"a", "b", "c"}, {"1"}, {"1", "2", "3", "4"}},
         ';',
         "\n"},
        {"a blank line is a row", "a;b\n\n1;2\n", {}, {{"a", "b"}, {""}, {"1", "2"}}, ';', "\n"},
        {"spaces are kept", "a; b \n x ;\" y \"\n", {}, {{"a", " b "}, {" x ", " y "}}, ';', "\n"},
        {"a quote inside an unquoted cell is a quote",
         "a;b\n5\" shell;x\n",
         {},
         {{"a", "b"}, {"5\" shell", "x"}},
         ';',
         "\n"},
        {"given separator", "a,b;c\n1,2;3\n", ';', {{"a,b", "c"}, {"1,2", "3"}}, ';', "\n"},
        {"one column: nothing splits a row", "text\nодин, два; три\n", {}, {{"text"}, {"один, два; три"}}, ';', "\n"},
        {"byte-order mark", "\xEF\xBB\xBFid;text\r\n1;2\r\n", {}, {{"id", "text"}, {"1", "2"}}, ';', "\r\n"},
    };
    for (const auto& c : cases) {
        // Pieces of 1 and 2 bytes cut CR from LF, a doubled quote and a two-byte letter, and must
        // still give the same rows, separator and line end.
        for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{2}}) {
            const TRead read = ReadTable(c.bytes, c.separator, piece);
            EXPECT_EQ(read.Rows, c.rows) << c.name << ", piece " << piece;
            EXPECT_EQ(read.Separator, c.writeSeparator) << c.name;
            EXPECT_EQ(read.LineEnd, c.lineEnd) << c.name;
        }
    }
}

TEST(TableReader, RowsAreNumberedAsASpreadsheetShowsThem) {
    // Rows are numbered per record, not per physical line: the quoted cell spanning two lines
    // keeps row 2 whole, so "2;x" is row 3, not 4.
    const TRead read = ReadTable("id;text\n1;\"two\nlines\"\n2;x\n3;y\n", {}, 1);
    EXPECT_EQ(read.Numbers, (std::vector<std::uint64_t>{2, 3, 4}));
}

TEST(TableReader, OtherEncodings) {
    // The length 16 is given because the literal holds NUL bytes, at which the string would
    // otherwise stop. With UTF-8 declared, the FF FE mark still switches reading to UTF-16
    // little-endian, and pieces of 3 bytes split code units across reads.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string(
                                                               "i\0d\0;\0\x42\x04\n\0"
                                                               "1\0;\0\x16\x04",
                                                               16);
    EXPECT_EQ(ReadTable(utf16, {}, 3).Rows, (TRows{{"id", "т"}, {"1", "Ж"}}));
    EXPECT_EQ(ReadTable("id;text\n1;\xCF\xF0\xE8\xE2\xE5\xF2\n", {}, 1, TDeclaredEncoding::Cp1251).Rows,
              (TRows{{"id", "text"}, {"1", "Привет"}}));
}

TEST(TableReader, RefusesWhatItCannotReadWithThePlace) {
    struct Case {
        std::string bytes;
        std::string_view message;
    };
    // Messages are matched as parts of the full text. A lone mark counts as an empty table, and in
    // "te\xFFxt" the bad byte is character 3, counting from 1.
    const Case cases[] = {
        {"", "Таблица пуста"},
        {"\xEF\xBB\xBF", "Таблица пуста"},
        {"a,b;c\n", "По строке заголовка не понять, какой разделитель"},
        {"id;text\n1;\"open\n2;x\n", "строка 2, столбец 2 «text»: кавычка в начале ячейки не закрыта"},
        {"id;text\n1;\"closed\"x\n", "строка 2, столбец 2 «text»: после закрывающей кавычки"},
        {"id;te\xFFxt\n", "строка 1, столбец 2: символ 3: текст не в кодировке UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            ReadTable(c.bytes, {}, 1);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TInputError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(RowBlock, FindsTheFirstMalformedCellEvenWhenNeighboursHideIt) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        std::optional<std::size_t> row, cell, offset;
    };
    // Offsets are zero-based bytes within a cell, so "Щ\xFFт" fails at 2, after the two-byte Щ.
    // Each cell is checked alone, so a lead byte ending one cell is reported even when the next
    // cell would complete it, and the first bad cell in row order is the one found.
    const Case cases[] = {
        {{{"ok", "Щит"}, {"ещё", ""}}, {}, {}, {}},
        {{{"ok", "Щ\xFFт"}}, 0, 1, 2},
        // Two halves of one letter in neighbouring cells: together they would pass.
        {{{"a", "x\xD0"}, {"\xA9y"}}, 0, 1, 1},
        {{{"a", "b"}, {"", "\xD0"}, {"\xA9"}}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        TRowBlock block;
        block.Clear(2);
        for (const auto& row : c.rows) {
            for (const auto& cell : row) {
                block.Append(cell);
                block.EndCell();
            }
            block.EndRow();
        }
        const auto bad = block.FindMalformedCell();
        ASSERT_EQ(bad.has_value(), c.row.has_value());
        if (!bad) continue;
        EXPECT_EQ(bad->Row, *c.row);
        EXPECT_EQ(bad->Cell, *c.cell);
        EXPECT_EQ(bad->Offset, *c.offset);
    }
}
