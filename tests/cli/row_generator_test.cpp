// Columns by name, a row's variables after the command line's, and rows that fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/row_generator.h"
#include "cli/table_columns.h"
#include "descr/descr_lines.h"
#include "descr/description_generator.h"

using namespace cli;

namespace {

TRowBlock Block(const std::vector<std::vector<std::string>>& rows) {
    TRowBlock block;
    block.Clear(2);
    for (const auto& row : rows) {
        for (const auto& cell : row) {
            block.Append(cell);
            block.EndCell();
        }
        block.EndRow();
    }
    return block;
}

std::string Expected(std::string_view text, std::vector<std::string> entries, descr::TDescrOptions options) {
    const auto lines = descr::SplitDescrText(text);
    const auto result = descr::GenerateDescription(lines, descr::TVariableList(std::move(entries)), options);
    EXPECT_TRUE(result.Ok());
    return result.Text;
}

}  // namespace

TEST(LayOutColumns, TextKeysVariablesAndOutput) {
    const auto columns = LayOutColumns({"id", "text", "hp", "result", "mp", "bytes"}, "text", {"id"});
    EXPECT_EQ(columns.Text, 1u);
    EXPECT_EQ(columns.Keys, (std::vector<std::size_t>{0}));
    EXPECT_EQ(columns.Variables, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(columns.Output, (std::vector<std::size_t>{0, 1, 2, 4}));  // an earlier run's result and bytes go
}

TEST(LayOutColumns, RefusesWithTheColumnsThereAre) {
    struct Case {
        std::vector<std::string> header;
        std::string text;
        std::vector<std::string> keys;
        std::string_view message;
    };
    const Case cases[] = {
        {{"id", "Text"},
         "text",
         {},
         "В таблице нет столбца «text» с описаниями (другой укажите через --text-column). "
         "Столбцы таблицы: «id», «Text»."},
        {{"id", "text", "text"}, "text", {}, "Столбцов «text» в таблице несколько"},
        {{"id", "text"}, "text", {"name"}, "В таблице нет столбца «name» из --key."},
    };
    for (const auto& c : cases) {
        try {
            LayOutColumns(c.header, c.text, c.keys);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TInputError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST(RowGenerator, CommandLineEntriesThenTheRowsFromLeftToRight) {
    const std::vector<std::string> header = {"id", "text", "a", "b", "", "result", "c=d"};
    const auto columns = LayOutColumns(header, "text", {"id"});
    const descr::TDescrOptions options{.ReplaceToN = true, .ExtendDescr = true};
    const std::vector<std::string> commandLine = {"x=a", "id=ID"};
    TRowGenerator generator(descr::TVariableList(commandLine), columns, options, false);
    struct Case {
        std::vector<std::string> row;
        std::vector<std::string> rowEntries;  // what the window's list would hold after the command line's
        std::string_view problem;
    };
    const std::vector<Case> cases = {
        {{"k1", "x b\r\nсорок a", "b", "c", "", "old"}, {"a=b", "b=c"}, ""},
        {{"k2", "a b id\n", "", "Сорок"}, {"b=Сорок"}, ""},           // an empty cell is no variable
        {{"k3", "a b"}, {}, ""},                                      // a short row: no variables
        {{"k4", "a", "1", "2", "", "", "", ""}, {"a=1", "b=2"}, ""},  // empty extra cells
        {{"k7", "c d", "", "", "", "", "x"}, {"c=d=x"}, ""},          // the name cut at its "=", as in the window
        {{"k5", "a", "1", "2", "", "", "", "8"}, {}, "лишняя непустая ячейка 8: в заголовке всего 7 столбцов."},
        {{"k6", "a", "1", "2", "9"}, {}, "столбец 5: Имя переменной не может быть пустым!"},
    };
    std::vector<std::vector<std::string>> rows;
    for (const auto& c : cases) rows.push_back(c.row);
    const TRowBlock block = Block(rows);
    const auto outcomes = generator.GenerateRows(block, block.RowCount());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(outcomes[i].Problem, c.problem) << c.row[0];
        if (!c.problem.empty()) continue;
        std::vector<std::string> entries = commandLine;
        entries.insert(entries.end(), c.rowEntries.begin(), c.rowEntries.end());
        EXPECT_EQ(outcomes[i].Result, Expected(c.row[1], entries, options)) << c.row[0];
    }
}

// Rows generated together must come out exactly as each alone: random texts,
// names and values over a small alphabet, so that names match often, across
// what would be the rows' borders too, and values bring in more names.
TEST(RowGenerator, TogetherExactlyAsAlone) {
    const std::vector<std::string> letters = {"a", "b", "ab", "р", "о", "|", "n", "\r\n", "\n", " "};
    unsigned seed = 12345;
    auto next = [&](unsigned bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    auto word = [&](unsigned maxLength) {
        std::string text;
        for (unsigned i = 0, n = 1 + next(maxLength); i < n; ++i)
            text += letters[next(static_cast<unsigned>(letters.size()))];
        return text;
    };
    auto entryPart = [&](unsigned maxLength) {
        std::string text;
        for (unsigned i = 0, n = 1 + next(maxLength); i < n; ++i) text += letters[next(6)];  // no line breaks
        return text;
    };
    const auto columns = LayOutColumns({"text", "a", "ba", "р"}, "text", {});
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> commandLine;
        for (unsigned i = 0, n = next(6); i < n; ++i) commandLine.push_back(entryPart(3) + "=" + entryPart(4));
        const descr::TDescrOptions options{.ReplaceToN = next(2) == 1, .ExtendDescr = next(2) == 1};
        TRowGenerator generator(descr::TVariableList(commandLine), columns, options, next(2) == 1);
        for (int batch = 0; batch < 2; ++batch) {  // the second reuses what the first left
            std::vector<std::vector<std::string>> rows;
            for (unsigned i = 0, n = 1 + next(8); i < n; ++i) {
                rows.push_back({word(12), next(2) ? entryPart(3) : "", next(2) ? entryPart(3) : "", ""});
            }
            const TRowBlock block = Block(rows);
            const auto& outcomes = generator.GenerateRows(block, block.RowCount());
            ASSERT_EQ(outcomes.size(), rows.size());
            for (std::size_t row = 0; row < rows.size(); ++row) {
                std::vector<std::string> entries = commandLine;
                if (!rows[row][1].empty()) entries.push_back("a=" + rows[row][1]);
                if (!rows[row][2].empty()) entries.push_back("ba=" + rows[row][2]);
                ASSERT_TRUE(outcomes[row].Ok()) << outcomes[row].Problem;
                ASSERT_EQ(outcomes[row].Result, Expected(rows[row][0], entries, options)) << "round " << round;
            }
        }
    }
}

// A batch far longer than one group of joined rows, with failing rows among
// the others: every row as alone.
TEST(RowGenerator, ManyGroupsInABatch) {
    const auto columns = LayOutColumns({"text", "a"}, "text", {});
    const std::vector<std::string> commandLine = {"x=ab", "ba=x", "a b=|n"};
    const descr::TDescrOptions options{.ReplaceToN = true, .ExtendDescr = true};
    TRowGenerator generator(descr::TVariableList(commandLine), columns, options, false);
    std::vector<std::vector<std::string>> rows;
    for (unsigned i = 0; i < 3000; ++i) {
        std::string text = "x b\nа " + std::to_string(i) + std::string(i % 37, 'b') + "\r\nxa";
        if (i % 101 == 7) {
            rows.push_back({text, "", "extra"});
        } else {
            rows.push_back({text, i % 3 == 0 ? "" : "р"});
        }
    }
    const TRowBlock block = Block(rows);
    const auto& outcomes = generator.GenerateRows(block, block.RowCount());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].size() == 3) {
            EXPECT_FALSE(outcomes[row].Ok()) << row;
            EXPECT_EQ(outcomes[row].Result, "") << row;
            continue;
        }
        std::vector<std::string> entries = commandLine;
        if (!rows[row][1].empty()) entries.push_back("a=" + rows[row][1]);
        ASSERT_EQ(outcomes[row].Result, Expected(rows[row][0], entries, options)) << row;
    }
}

TEST(RowGenerator, GrowthLimitFailsTheRowOnly) {
    const auto columns = LayOutColumns({"text", "a"}, "text", {});
    TRowGenerator generator(descr::TVariableList(std::vector<std::string>(25, "a=aa")), columns, {}, true);
    const TRowBlock block = Block({{"b", "c"}, {"a"}, {"b"}});
    const TRowBlock swapped = Block({{"a"}, {"b"}, {"b"}});
    for (const TRowBlock* rows : {&block, &swapped, &block}) {  // a failed row's result stays empty
        const auto& outcomes = generator.GenerateRows(*rows, 3);
        for (std::size_t row = 0; row < 3; ++row) {
            const bool fails = rows->Cell(row, 0) == "a";
            EXPECT_EQ(outcomes[row].Problem, fails ? descr::kMsgDescrTooLong : "");
            EXPECT_EQ(outcomes[row].Result, fails ? "" : "b");
        }
    }
}

TEST(RowGenerator, BytesThatAreNotUtf8AreGeneratedRowByRow) {
    const auto columns = LayOutColumns({"text"}, "text", {});
    const std::vector<std::string> commandLine = {"\xFF=x",
                                                  "a\xFF"
                                                  "b=y"};
    TRowGenerator generator(descr::TVariableList(commandLine), columns, {}, false);
    const TRowBlock block = Block({{"a"},
                                   {"\xFF"
                                    "b"}});
    const auto outcomes = generator.GenerateRows(block, 2);
    EXPECT_EQ(outcomes[0].Result, "a");
    EXPECT_EQ(outcomes[1].Result, "xb");

    // Entries without 0xFF, but a row holding it: the joined rows would come
    // back in a part too many.
    TRowGenerator joinable(descr::TVariableList(std::vector<std::string>{"a=x", "b=y"}), columns, {}, false);
    const auto& alone = joinable.GenerateRows(Block({{"a\xFF"
                                                      "b"},
                                                     {"ab"}}),
                                              2);
    EXPECT_EQ(alone[0].Result,
              "x\xFF"
              "y");
    EXPECT_EQ(alone[1].Result, "xy");

    // A row's cell holding 0xFF: its value brings in a separator.
    const auto withVariable = LayOutColumns({"text", "a"}, "text", {});
    TRowGenerator cells({}, withVariable, {}, false);
    const auto& fromCells = cells.GenerateRows(Block({{"a a", "\xFF"}, {"a", "x"}}), 2);
    EXPECT_EQ(fromCells[0].Result, "\xFF \xFF");
    EXPECT_EQ(fromCells[1].Result, "x");
}

TEST(RowGenerator, LookAlikeSavingEitherWay) {
    const auto columns = LayOutColumns({"text"}, "text", {});
    const TRowBlock block = Block({{"Сорок ABC"}});
    TRowGenerator swapped({}, columns, {.ExtendDescr = true}, true);
    TRowGenerator plain(descr::TVariableList(std::vector<std::string>{"A=A"}), columns, {}, true);
    EXPECT_EQ(swapped.GenerateRows(block, 1)[0].LookAlikeSaving, 4u);  // С, о, р, о
    EXPECT_EQ(plain.GenerateRows(block, 1)[0].LookAlikeSaving, 4u);
    EXPECT_EQ(plain.GenerateRows(block, 1)[0].Result, "Сорок ABC");
}
