// The rows of a table: fixed entries first, then each row's variables from
// left to right, and rows generated together exactly as each alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "descr/descr_lines.h"
#include "descr/row_generator.h"
#include "tests/descr/table_rows.h"
#include "tests/reference/descr_reference.h"

using namespace descr;

namespace {

// The fixed entries, then a variable for each column of `header` but the
// first, which holds the text.
std::vector<TRowVariable> Variables(const std::vector<std::string>& entries, const std::vector<std::string>& header) {
    std::vector<TRowVariable> variables;
    for (const auto& entry : entries) variables.push_back(EntryVariable(entry));
    for (std::size_t column = 1; column < header.size(); ++column)
        variables.push_back(ColumnVariable(header[column], column));
    return variables;
}

// A row's line as the plain second implementation of the rules gives it.
std::string Expected(std::string_view text, const std::vector<std::string>& entries, TDescrOptions options) {
    const auto joined = reference::JoinLines(reference::SplitLines(text), options.ReplaceToN);
    const auto applied = reference::ApplyEntries(joined, entries, kMaxDescrSize);
    EXPECT_TRUE(applied.has_value()) << text;
    if (!applied || !options.ExtendDescr) return applied.value_or("");
    const auto points = reference::DecodeUtf8(*applied);
    EXPECT_TRUE(points.has_value()) << text;
    return points ? reference::SwapLookAlikes(*points) : "";
}

}  // namespace

TEST(RowGenerator, CommandLineEntriesThenTheRowsFromLeftToRight) {
    // A key column, the text, then variables; "result" is no variable either.
    const std::vector<std::string> header = {"id", "text", "a", "b", "", "result", "c=d"};
    const TDescrOptions options{.ReplaceToN = true, .ExtendDescr = true};
    const std::vector<std::string> commandLine = {"x=a", "id=ID"};
    std::vector<TRowVariable> variables;
    for (const auto& entry : commandLine) variables.push_back(EntryVariable(entry));
    for (const std::size_t column : {2, 3, 4, 6}) variables.push_back(ColumnVariable(header[column], column));
    TRowGenerator generator(std::move(variables), 1, {options, false, false});
    struct Case {
        std::vector<std::string> row;
        std::vector<std::string> rowEntries;  // what the window's list would hold after the command line's
    };
    const std::vector<Case> cases = {
        {{"k1", "x b\r\nсорок a", "b", "c", "", "old"}, {"a=b", "b=c"}},
        {{"k2", "a b id\n", "", "Сорок"}, {"b=Сорок"}},           // an empty cell is no variable
        {{"k3", "a b"}, {}},                                      // a short row: no variables
        {{"k4", "a", "1", "2", "", "", "", ""}, {"a=1", "b=2"}},  // empty extra cells
        {{"k7", "c d", "", "", "", "", "x"}, {"c=d=x"}},          // the name cut at its "=", as in the window
        {{"k6", "a", "1", "2", "9"}, {"a=1", "b=2"}},             // a column with no name replaces nothing
    };
    std::vector<std::vector<std::string>> rows;
    for (const auto& c : cases) rows.push_back(c.row);
    const auto& results = generator.GenerateRows(TRows(rows));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        std::vector<std::string> entries = commandLine;
        entries.insert(entries.end(), c.rowEntries.begin(), c.rowEntries.end());
        EXPECT_TRUE(results[i].Ok()) << c.row[0];
        EXPECT_EQ(results[i].Text, Expected(c.row[1], entries, options)) << c.row[0];
    }
}

namespace {

// A plain reading of the rule that a column named like an entry gives that
// entry the row's value: the entries split at their first "=", each column
// (split the same way) taking the first entry of its name that no column has
// taken, a non-empty cell replacing that entry's value; the other columns
// after all entries, from left to right; then every variable replacing its
// name from left to right, as the window does with no option ticked.
std::string PlainRowWithDefaults(std::string text, const std::vector<std::string>& entries,
                                 const std::vector<std::string>& header, const std::vector<std::string>& row) {
    struct TPlainVariable {
        std::string name;
        std::optional<std::string> value;
        bool taken = false;
    };
    auto split = [](const std::string& entry) {
        const std::size_t eq = entry.find('=');
        return std::pair(entry.substr(0, eq), eq == std::string::npos ? std::string() : entry.substr(eq + 1) + "=");
    };
    std::vector<TPlainVariable> variables;
    for (const auto& entry : entries) {
        const auto [name, rest] = split(entry);
        variables.push_back({name, rest.substr(0, rest.size() - 1)});
    }
    const std::size_t entryCount = variables.size();
    for (std::size_t column = 1; column < header.size(); ++column) {
        const auto [name, prefix] = split(header[column]);
        const std::string cell = column < row.size() ? row[column] : "";
        const std::optional<std::string> value = cell.empty() ? std::nullopt : std::optional(prefix + cell);
        bool folded = false;
        for (std::size_t i = 0; i < entryCount && !folded; ++i) {
            if (variables[i].taken || variables[i].name != name) continue;
            variables[i].taken = folded = true;
            if (value) variables[i].value = value;
        }
        if (!folded) variables.push_back({name, value});
    }
    for (const auto& variable : variables) {
        if (!variable.value || variable.name.empty()) continue;
        std::string out;
        std::size_t at = 0;
        for (std::size_t hit; (hit = text.find(variable.name, at)) != std::string::npos;
             at = hit + variable.name.size())
            out += text.substr(at, hit - at) + *variable.value;
        text = out + text.substr(at);
    }
    return text;
}

}  // namespace

// A column named like a command-line entry: the row's cell, where it is not
// empty, replaces the entry's value in the entry's own place; an empty cell
// keeps the command line's value. Checked against the plain reading above
// and against the results the rule gives by hand.
TEST(RowGenerator, RowValuesOverCommandLineDefaults) {
    struct Case {
        std::vector<std::string> entries;
        std::vector<std::string> header;  // the first column holds the text
        std::vector<std::string> row;
        std::string_view result;
    };
    const Case cases[] = {
        {{"$урон=0"}, {"text", "$урон"}, {"Урон: $урон", "150"}, "Урон: 150"},
        {{"$урон=0"}, {"text", "$урон"}, {"Урон: $урон", ""}, "Урон: 0"},  // an empty cell keeps the default
        {{"$урон=0"}, {"text", "$урон"}, {"Урон: $урон"}, "Урон: 0"},      // so does a short row
        {{"$урон=0"}, {"text", "$мана"}, {"$урон/$мана", "5"}, "0/5"},     // another column works as before
        // The entry keeps its place: "a" becomes the cell before "b=c" runs;
        // applied after the entries, "a" would first become "b", then "c".
        {{"a=b", "b=c"}, {"text", "a"}, {"a b", "z"}, "z c"},
        {{"a=b", "b=c"}, {"text", "a"}, {"a b", ""}, "c c"},
        // Of two entries with the name, the first takes the cell.
        {{"x=(x)", "x=2"}, {"text", "x"}, {"x", "[x]"}, "[2]"},
        {{"x=(x)", "x=2"}, {"text", "x"}, {"x", ""}, "(2)"},
        // A header with "=" is named by what stands before it, its rest
        // going before the cell, as the window splits "c=d" + "=" + cell.
        {{"c=5"}, {"text", "c=d"}, {"c", "7"}, "d=7"},
        {{"c=5"}, {"text", "c=d"}, {"c", ""}, "5"},
        // Two columns with the entry's name: the first takes the entry, the
        // second is a variable of its own after it.
        {{"x=1"}, {"text", "x", "x"}, {"x", "", "9"}, "1"},
        {{"x=y"}, {"text", "x", "y"}, {"x", "", "9"}, "9"},
        {{"x=1"}, {"text", "y", "x"}, {"x y", "x", "2"}, "2 x"},  // the entry's place is before "y"
    };
    for (const Case& c : cases) {
        std::vector<TRowVariable> variables;
        for (const auto& entry : c.entries) variables.push_back(EntryVariable(entry));
        for (std::size_t column = 1; column < c.header.size(); ++column)
            AddColumnVariable(variables, c.header[column], column);
        TRowGenerator generator(std::move(variables), 0, {{}, false, false});
        const auto& results = generator.GenerateRows(TRows({c.row}));
        ASSERT_TRUE(results[0].Ok());
        EXPECT_EQ(results[0].Text, c.result) << c.row[0] << " / " << c.header.back();
        EXPECT_EQ(PlainRowWithDefaults(c.row[0], c.entries, c.header, c.row), c.result) << c.row[0];
    }
}

// Rows generated together must come out exactly as each alone: random texts,
// names and values over a small alphabet, so that names match often, across
// what would be the rows' borders too, and values bring in more names. In
// every other round the column "a" also has a fixed value, which its rows
// with an empty cell take. Some rows are long enough to be generated alone.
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
    const std::vector<std::string> header = {"text", "a", "ba", "р"};
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> commandLine;
        for (unsigned i = 0, n = next(6); i < n; ++i) commandLine.push_back(entryPart(3) + "=" + entryPart(4));
        const TDescrOptions options{.ReplaceToN = next(2) == 1, .ExtendDescr = next(2) == 1};
        std::vector<TRowVariable> variables = Variables(commandLine, header);
        const std::string fixedA = round % 2 == 1 ? entryPart(3) : "";
        if (!fixedA.empty()) variables[commandLine.size()].Value = fixedA;
        TRowGenerator generator(std::move(variables), 0, {options, false, next(2) == 1});
        for (int batch = 0; batch < 2; ++batch) {  // the second reuses what the first left
            std::vector<std::vector<std::string>> rows;
            for (unsigned i = 0, n = 1 + next(8); i < n; ++i) {
                std::string text = word(12);
                // Now and then a row whose text alone fills a group, between the others.
                if (next(8) == 0)
                    while (text.size() < 9000) text += word(12);
                rows.push_back({text, next(2) ? entryPart(3) : "", next(2) ? entryPart(3) : "", ""});
            }
            const auto& results = generator.GenerateRows(TRows(rows));
            ASSERT_EQ(results.size(), rows.size());
            for (std::size_t row = 0; row < rows.size(); ++row) {
                std::vector<std::string> entries = commandLine;
                const std::string a = rows[row][1].empty() ? fixedA : rows[row][1];
                if (!a.empty()) entries.push_back("a=" + a);
                if (!rows[row][2].empty()) entries.push_back("ba=" + rows[row][2]);
                ASSERT_TRUE(results[row].Ok()) << results[row].Error;
                ASSERT_EQ(results[row].Text, Expected(rows[row][0], entries, options)) << "round " << round;
            }
        }
    }
}

// A batch far longer than one group of joined rows: every row as alone.
TEST(RowGenerator, ManyGroupsInABatch) {
    const std::vector<std::string> commandLine = {"x=ab", "ba=x", "a b=|n"};
    const TDescrOptions options{.ReplaceToN = true, .ExtendDescr = true};
    TRowGenerator generator(Variables(commandLine, {"text", "a"}), 0, {options, false, false});
    std::vector<std::vector<std::string>> rows;
    for (unsigned i = 0; i < 3000; ++i) {
        std::string text = "x b\nа " + std::to_string(i) + std::string(i % 37, 'b') + "\r\nxa";
        rows.push_back({text, i % 3 == 0 ? "" : "р"});
    }
    const auto& results = generator.GenerateRows(TRows(rows));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::vector<std::string> entries = commandLine;
        if (!rows[row][1].empty()) entries.push_back("a=" + rows[row][1]);
        ASSERT_EQ(results[row].Text, Expected(rows[row][0], entries, options)) << row;
    }
}

TEST(RowGenerator, GrowthLimitFailsTheRowOnly) {
    TRowGenerator generator(Variables(std::vector<std::string>(25, "a=aa"), {"text", "a"}), 0, {{}, false, true});
    const TRows block({{"b", "c"}, {"a"}, {"b"}});
    const TRows swapped({{"a"}, {"b"}, {"b"}});
    for (const TRows* rows : {&block, &swapped, &block}) {  // a failed row's result stays empty
        const auto& results = generator.GenerateRows(*rows);
        for (std::size_t row = 0; row < 3; ++row) {
            const bool fails = rows->Cell(row, 0) == "a";
            EXPECT_EQ(results[row].Error, fails ? kMsgDescrTooLong : "");
            EXPECT_EQ(results[row].Text, fails ? "" : "b");
        }
    }
}

TEST(RowGenerator, BytesThatAreNotUtf8AreGeneratedRowByRow) {
    const std::vector<std::string> commandLine = {"\xFF=x",
                                                  "a\xFF"
                                                  "b=y"};
    TRowGenerator generator(Variables(commandLine, {"text"}), 0, {{}, false, false});
    const auto& outcomes = generator.GenerateRows(TRows({{"a"},
                                                         {"\xFF"
                                                          "b"}}));
    EXPECT_EQ(outcomes[0].Text, "a");
    EXPECT_EQ(outcomes[1].Text, "xb");

    // Entries without 0xFF, but a row holding it: the joined rows would come
    // back in a part too many.
    TRowGenerator joinable(Variables({"a=x", "b=y"}, {"text"}), 0, {{}, false, false});
    const auto& alone = joinable.GenerateRows(TRows({{"a\xFF"
                                                      "b"},
                                                     {"ab"}}));
    EXPECT_EQ(alone[0].Text,
              "x\xFF"
              "y");
    EXPECT_EQ(alone[1].Text, "xy");

    // A row's cell holding 0xFF: its value brings in a separator.
    TRowGenerator cells(Variables({}, {"text", "a"}), 0, {{}, false, false});
    const auto& fromCells = cells.GenerateRows(TRows({{"a a", "\xFF"}, {"a", "x"}}));
    EXPECT_EQ(fromCells[0].Text, "\xFF \xFF");
    EXPECT_EQ(fromCells[1].Text, "x");
}

TEST(RowGenerator, LookAlikeSavingEitherWay) {
    const TRows block({{"Сорок ABC"}});
    TRowGenerator swapped(Variables({}, {"text"}), 0, {{.ExtendDescr = true}, false, true});
    TRowGenerator plain(Variables({"A=A"}, {"text"}), 0, {{}, false, true});
    EXPECT_EQ(swapped.GenerateRows(block)[0].LookAlikeSaving, 4u);  // С, о, р, о
    EXPECT_EQ(plain.GenerateRows(block)[0].LookAlikeSaving, 4u);
    EXPECT_EQ(plain.GenerateRows(block)[0].Text, "Сорок ABC");
}
