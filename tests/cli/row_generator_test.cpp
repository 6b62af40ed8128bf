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
        {{"id", "Text"}, "text", {}, "В таблице нет столбца «text» с описаниями (другой укажите через --text-column). "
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
    const std::vector<std::string> header = {"id", "text", "a", "b", "", "result"};
    const auto columns = LayOutColumns(header, "text", {"id"});
    const descr::TDescrOptions options{.ReplaceToN = true, .ExtendDescr = true};
    const descr::TVariableList commandLine(std::vector<std::string>{"x=a", "id=ID"});
    TRowGenerator generator(commandLine, columns, options, false);
    struct Case {
        std::vector<std::string> row;
        std::vector<std::string> entries;  // what the window's list would hold
        std::string_view problem;
    };
    const Case cases[] = {
        {{"k1", "x b\r\nсорок a", "b", "c", "", "old"}, {"x=a", "id=ID", "a=b", "b=c"}, ""},
        {{"k2", "a b id\n", "", "Сорок"}, {"x=a", "id=ID", "b=Сорок"}, ""},  // empty cell: no variable
        {{"k3", "a b"}, {"x=a", "id=ID"}, ""},                            // a short row: no variables
        {{"k4", "a", "1", "2", "", "", "", ""}, {"x=a", "id=ID", "a=1", "b=2"}, ""},  // empty extra cells
        {{"k5", "a", "1", "2", "", "", "7"}, {}, "лишняя непустая ячейка 7: в заголовке всего 6 столбцов."},
        {{"k6", "a", "1", "2", "9"}, {}, "столбец 5: Имя переменной не может быть пустым!"},
    };
    for (const auto& c : cases) {
        const TRowBlock block = Block({c.row});
        const TRowOutcome outcome = generator.Generate(block, 0);
        EXPECT_EQ(outcome.Problem, c.problem) << c.row[0];
        if (c.problem.empty()) {
            EXPECT_EQ(outcome.Result, Expected(c.row[1], c.entries, options)) << c.row[0];
        }
    }
}

TEST(RowGenerator, GrowthLimitFailsTheRowOnly) {
    const auto columns = LayOutColumns({"text", "a"}, "text", {});
    TRowGenerator generator(descr::TVariableList(std::vector<std::string>(25, "a=aa")), columns, {}, true);
    const TRowBlock block = Block({{"a"}, {"b", "c"}});
    EXPECT_EQ(generator.Generate(block, 0).Problem, descr::kMsgDescrTooLong);
    const auto next = generator.Generate(block, 1);
    EXPECT_TRUE(next.Ok());
    EXPECT_EQ(next.Result, "b");
}

TEST(RowGenerator, LookAlikeSavingEitherWay) {
    const auto columns = LayOutColumns({"text"}, "text", {});
    const TRowBlock block = Block({{"Сорок ABC"}});
    TRowGenerator swapped({}, columns, {.ExtendDescr = true}, true);
    TRowGenerator plain({}, columns, {}, true);
    EXPECT_EQ(swapped.Generate(block, 0).LookAlikeSaving, 4u);  // С, о, р, о
    EXPECT_EQ(plain.Generate(block, 0).LookAlikeSaving, 4u);
    EXPECT_EQ(plain.Generate(block, 0).Result, "Сорок ABC");
}
