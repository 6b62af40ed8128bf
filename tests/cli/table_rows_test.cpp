// Columns by name, the checks of a row's cells, and a batch of rows: failing
// rows reported, the others generated as the window would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/output/table_output.h"
#include "cli/run/description_batch.h"
#include "cli/source/table_source.h"
#include "cli/table/row_checks.h"
#include "cli/table/table_columns.h"
#include "descr/description_generator.h"
#include "descr/generation.h"
#include "tests/reference/descr_reference.h"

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

// A row's line as the plain second implementation of the rules gives it.
std::string Expected(std::string_view text, const std::vector<std::string>& entries, descr::TDescrOptions options) {
    const auto joined = reference::JoinLines(reference::SplitLines(text), options.ReplaceToN);
    const auto applied = reference::ApplyEntries(joined, entries, 16 * 1024 * 1024);
    EXPECT_TRUE(applied.has_value()) << text;
    if (!applied || !options.ExtendDescr) return applied.value_or("");
    const auto points = reference::DecodeUtf8(*applied);
    EXPECT_TRUE(points.has_value()) << text;
    return points ? reference::SwapLookAlikes(*points) : "";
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
        // A table split by the wrong separator: the one in the names is named.
        {{"key;text;DMG"},
         "text",
         {},
         "В таблице нет столбца «text» с описаниями (другой укажите через --text-column). "
         "Столбцы таблицы: «key;text;DMG». В названиях столбцов есть «;» — похоже, это разделитель таблицы: "
         "укажите --sep \";\"."},
        {{"key\ttext", "DMG"}, "text", {}, "Столбцы таблицы: «key\u2409text», «DMG». В названиях столбцов есть табуляция"},
        {{"id;x", "text"},
         "text",
         {"id"},
         "В таблице нет столбца «id» из --key. Столбцы таблицы: «id;x», «text». "
         "В названиях столбцов есть «;» — похоже, это разделитель таблицы: укажите --sep \";\"."},
        // Of two, the one that brings the column out; else the more frequent.
        {{"a,b,c;text"}, "text", {}, "есть «;» — похоже, это разделитель таблицы: укажите --sep \";\"."},
        {{"a,b,c;d"}, "text", {}, "есть «,» — похоже, это разделитель таблицы: укажите --sep \",\"."},
    };
    for (const auto& c : cases) {
        try {
            LayOutColumns(c.header, c.text, c.keys);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TInputError& error) {
            const bool whole = c.message.starts_with("В таблице") || c.message.starts_with("Столбцов");
            if (whole) {
                EXPECT_EQ(error.Message().rfind(c.message, 0), 0u) << error.Message();
            } else {
                EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
            }
        }
    }
    // Names without a separator in them get no such hint.
    try {
        LayOutColumns({"id", "Text"}, "text", {});
    } catch (const TInputError& error) {
        EXPECT_EQ(error.Message().find("--sep"), std::string::npos);
    }
}

TEST(RowProblem, RefusedCellsAndExtraCells) {
    const std::vector<std::string> header = {"id", "text", "a", "b", "", "result", "c=d"};
    const auto columns = LayOutColumns(header, "text", {"id"});
    struct Case {
        std::vector<std::string> row;
        std::string_view problem;
    };
    const std::vector<Case> cases = {
        {{"k1", "x b\r\nсорок a", "b", "c", "", "old"}, ""},
        {{"k4", "a", "1", "2", "", "", "", ""}, ""},  // empty extra cells
        {{"k5", "a", "1", "2", "", "", "", "8"}, "лишняя непустая ячейка 8: в заголовке всего 7 столбцов."},
        {{"k6", "a", "1", "2", "9"}, "столбец 5: Имя переменной не может быть пустым!"},
    };
    std::vector<std::vector<std::string>> rows;
    for (const auto& c : cases) rows.push_back(c.row);
    const TRowBlock block = Block(rows);
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(RowProblem(block, i, columns), cases[i].problem);
}

// A table's rows through the one batch worker, as a run of the table source
// would take them: without levels, the check or the preview.
struct TBatchRun {
    TBatchRun(TTableColumns columns, std::vector<std::string> entries, descr::TDescrOptions options,
              TOutputEncoding encoding = TOutputEncoding::Utf8)
        : Source(std::move(columns), TTableWriter(';', "\n"), false),
          Output(Source.ResultOutput(encoding)),
          Results(TableVariables(descr::TVariableList(entries), Source.Columns()), Source.TextColumn(),
                  Source.ColumnCount(), {{options, false, false, false}, std::nullopt, std::nullopt}),
          Settings{&Source, Output.get(), false, false, {}, nullptr} {}

    void Work(TDescriptionBatch& batch) { WorkBatch(batch, Results, Settings); }
    std::string Written(const TDescriptionBatch& batch) const {
        std::string written;
        WriteBatchOutput(batch, Settings, [&written](std::string_view piece) { written.append(piece); });
        return written;
    }

    TTableRows Source;
    std::unique_ptr<TResultOutput> Output;
    descr::TRowResults Results;
    TBatchSettings Settings;
};

// A batch far longer than one group of joined rows, with failing rows among
// the others: each failing row reported with an empty result, every other row
// as alone.
// With Windows-1251 output, a row holding a character it lacks fails with the
// character and its column; the other rows go on, and the batch comes out in
// Windows-1251. UTF-16 output holds every row.
TEST(WorkBatch, RowsTheOutputEncodingCannotHold) {
    using namespace std::string_literals;
    const descr::TDescrOptions options{};
    const std::vector<std::vector<std::string>> rows = {
        {"k1", "Урон $a", "5"},
        {"k2", "Über $a", "5"},  // the text column
        {"k3", "Урон $a", "ñ"},  // a variable's cell: in the output and in the result
        {"k4", "$a", "日"},
    };
    struct Case {
        TOutputEncoding encoding;
        std::string table;
        std::string messages;
    };
    const Case cases[] = {
        {TOutputEncoding::Cp1251,
         "k1;\xD3\xF0\xEE\xED $a;5;\xD3\xF0\xEE\xED 5;10\n"
         "k2;?ber $a;5;;\n"
         "k3;\xD3\xF0\xEE\xED $a;?;;\n"
         "k4;$a;?;;\n",
         "lorvane-cli: строка 3 «k2»: столбец 2 «text»: символ «Ü» (U+00DC) не записать в Windows-1251 "
         "(--output-encoding cp1251).\n"
         "lorvane-cli: строка 4 «k3»: столбец 3 «$a»: символ «ñ» (U+00F1) не записать в Windows-1251 "
         "(--output-encoding cp1251).\n"
         "lorvane-cli: строка 5 «k4»: столбец 3 «$a»: символ «日» (U+65E5) не записать в Windows-1251 "
         "(--output-encoding cp1251).\n"},
        {TOutputEncoding::Utf16, "", ""},
    };
    for (const auto& c : cases) {
        TBatchRun run(LayOutColumns({"id", "text", "$a"}, "text", {"id"}), {}, options, c.encoding);
        TDescriptionBatch batch;
        batch.Rows = Block(rows);
        run.Work(batch);
        if (c.encoding == TOutputEncoding::Utf16) {
            std::string expected;
            for (const char16_t unit : std::u16string(u"k1;Урон $a;5;Урон 5;10\nk2;Über $a;5;Über 5;7\n"
                                                      u"k3;Урон $a;ñ;Урон ñ;11\nk4;$a;日;日;3\n")) {
                expected.push_back(static_cast<char>(unit & 0xFF));
                expected.push_back(static_cast<char>(unit >> 8));
            }
            EXPECT_EQ(batch.Output, expected);
            EXPECT_EQ(batch.Report.Failures(), 0u);
            continue;
        }
        EXPECT_EQ(batch.Output, c.table);
        EXPECT_EQ(batch.Report.TakeFailureLines(), c.messages);
        EXPECT_EQ(batch.Report.Failures(), 3u);
    }
}

TEST(WorkBatch, FailingRowsAmongManyGroups) {
    const std::vector<std::string> commandLine = {"x=ab", "ba=x", "a b=|n"};
    const descr::TDescrOptions options{.ReplaceToN = true, .ExtendDescr = true};
    TBatchRun run(LayOutColumns({"text", "a"}, "text", {}), commandLine, options);
    std::vector<std::vector<std::string>> rows;
    std::string expectedTable, expectedMessages;
    for (unsigned i = 0; i < 3000; ++i) {
        std::string text = "x b\nа " + std::to_string(i) + std::string(i % 37, 'b') + "\r\nxa";
        if (i % 101 == 7) {
            rows.push_back({text, "", "extra"});
            expectedTable += "\"" + text + "\";;;\n";
            // Row numbers past 999 grouped with a no-break space: "1 019".
            const unsigned row = i + 2;
            const std::string number = row < 1000 ? std::to_string(row)
                                                  : std::to_string(row / 1000) + "\u00A0" +
                                                        std::to_string(1000 + row % 1000).substr(1);
            expectedMessages += "lorvane-cli: строка " + number +
                                ": лишняя непустая ячейка 3: в заголовке всего 2 столбца.\n";
            continue;
        }
        rows.push_back({text, i % 3 == 0 ? "" : "р"});
        std::vector<std::string> entries = commandLine;
        if (!rows.back()[1].empty()) entries.push_back("a=" + rows.back()[1]);
        const std::string result = Expected(text, entries, options);
        expectedTable +=
            "\"" + text + "\";" + rows.back()[1] + ";" + result + ";" + std::to_string(result.size()) + "\n";
    }
    TDescriptionBatch batch;
    batch.Rows = Block(rows);
    run.Work(batch);
    EXPECT_EQ(batch.Output, expectedTable);
    EXPECT_EQ(batch.Report.TakeFailureLines(), expectedMessages);
    EXPECT_EQ(batch.Report.Failures(), 30u);
}

// Rows too big to copy into the batch's text are written in their place from
// the block and their result, quoted as any other row; a failing one too.
TEST(WorkBatch, LargeRowsAreWrittenInTheirPlaceWithoutACopy) {
    TBatchRun run(LayOutColumns({"text", "a"}, "text", {}), {"x=y"}, {});
    const std::string big = "x \"q\";" + std::string(kLargeRowBytes, 'b');
    const std::string bigResult = "y \"q\";" + std::string(kLargeRowBytes, 'b');
    const std::string quotedBig = "\"x \"\"q\"\";" + std::string(kLargeRowBytes, 'b') + "\"";
    const std::string quotedResult = "\"y \"\"q\"\";" + std::string(kLargeRowBytes, 'b') + "\"";
    TDescriptionBatch batch;
    batch.Rows = Block({{"x1", "v"}, {big, "v"}, {"x2"}, {big, "", "extra"}, {"x3"}});
    run.Work(batch);
    EXPECT_LT(batch.Output.size(), 100u);
    EXPECT_EQ(batch.LargeRows.size(), 2u);
    EXPECT_EQ(run.Written(batch), "x1;v;y1;2\n" + quotedBig + ";v;" + quotedResult + ";" + std::to_string(bigResult.size()) +
                           "\nx2;;y2;2\n" + quotedBig + ";;;\nx3;;y3;2\n");
}

// The same in an encoded output: small rows around a large one, which is
// encoded on its way out, a stretch at a time, never cutting a character.
TEST(WorkBatch, LargeRowsInAnEncodedOutput) {
    // ASCII and «ж» (U+0436) alone, in each of the two encodings.
    const auto encode = [](std::string_view utf8, TOutputEncoding encoding) {
        std::string out;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const bool zhe = utf8.substr(i, 2) == "ж";
            if (encoding == TOutputEncoding::Cp1251) {
                out += zhe ? '\xE6' : utf8[i];
            } else {
                out += zhe ? std::string("\x36\x04", 2) : std::string{utf8[i], '\0'};
            }
            if (zhe) ++i;
        }
        return out;
    };
    // Odd bytes before the letters, so that 1 MiB falls inside one of them.
    std::string big = "x";
    for (int i = 0; i < 600 * 1024; ++i) big += "ж";
    for (const TOutputEncoding encoding : {TOutputEncoding::Cp1251, TOutputEncoding::Utf16}) {
        TBatchRun run(LayOutColumns({"text"}, "text", {}), {"x=y"}, {}, encoding);
        TDescriptionBatch batch;
        batch.Rows = Block({{"x1"}, {big}, {"x2"}});
        run.Work(batch);
        const std::string written = run.Written(batch);
        std::string bigResult = big;
        bigResult[0] = 'y';
        EXPECT_TRUE(written ==
                    encode("x1;y1;2\n" + big + ";" + bigResult + ";" + std::to_string(bigResult.size()) + "\nx2;y2;2\n",
                           encoding))
            << static_cast<int>(encoding);
    }
}
