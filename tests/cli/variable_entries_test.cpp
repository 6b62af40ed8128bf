// Entries from the command line and from --vars files, refused with the
// window's own messages and the place they came from.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/args/variable_entries.h"
#include "cli/cli_errors.h"
#include "descr/variable_entry.h"
#include "tests/cli/temp_dir.h"

using namespace cli;

TEST(CheckEntry, TheWindowsThreeMessages) {
    struct Case {
        std::string_view entry;
        std::optional<std::string_view> refusal;
    };
    const Case cases[] = {
        {"hp=10", std::nullopt},
        {"  =x", std::nullopt},   // spaces are a name
        {"a=b=c", std::nullopt},  // split at the first "="
        {"=a=b", descr::kMsgNameEmpty},
        {"hp=", descr::kMsgValueEmpty},
        {"hp", descr::kMsgValueEmpty},  // no "=": a name with no value
        {"=", descr::kMsgNameAndValueEmpty},
        {"", descr::kMsgNameAndValueEmpty},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckEntry(c.entry), c.refusal) << c.entry;
}

TEST(CollectEntries, InCommandLineOrder) {
    TTempDir dir;
    const std::string vars = dir.Write("vars.txt",
                                       "\xEF\xBB\xBF"
                                       "b=2\r\n\r\nc=3\r");
    const auto entries =
        CollectEntries({{false, "a=1", 2}, {true, vars, 4}, {false, "d=4", 6}}, TDeclaredEncoding::Utf8);
    ASSERT_EQ(entries.List.Count(), 4u);
    EXPECT_EQ(entries.List.Get(0), "a=1");
    EXPECT_EQ(entries.List.Get(1), "b=2");
    EXPECT_EQ(entries.List.Get(2), "c=3");
    EXPECT_EQ(entries.List.Get(3), "d=4");
    // Where each came from, for the check: an argument is worth a word when
    // it replaces nothing, a line of a shared file is not.
    ASSERT_EQ(entries.Origins.size(), 4u);
    const std::string file = "«" + vars + "», строка ";
    const std::string places[] = {"аргумент 2", file + "1", file + "3", "аргумент 6"};
    const bool reported[] = {true, false, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(entries.Origins[i].Place, places[i]) << i;
        EXPECT_EQ(entries.Origins[i].ReportUnused, reported[i]) << i;
        EXPECT_FALSE(entries.Origins[i].Column);
    }
}

TEST(CollectEntries, EveryRefusalWithItsPlace) {
    TTempDir dir;
    const std::string vars = dir.Write("vars.txt", "ok=1\n=4\nd\n");
    try {
        CollectEntries({{false, "hp", 2}, {true, vars, 4}}, TDeclaredEncoding::Utf8);
        FAIL() << "accepted";
    } catch (const TInputError& error) {
        const std::string expected =
            "аргумент 2 «hp»: Значение переменной не может быть пустым!\n"
            "«" +
            vars +
            "», строка 2: Имя переменной не может быть пустым!\n"
            "«" +
            vars + "», строка 3: Значение переменной не может быть пустым!";
        EXPECT_EQ(error.what(), expected);
    }
}
