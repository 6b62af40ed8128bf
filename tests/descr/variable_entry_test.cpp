// Checking, making and splitting variable entries, and the ordered list.
#include <gtest/gtest.h>

#include "descr/variable_entry.h"
#include "descr/variable_list.h"

using namespace descr;

TEST(CheckVariable, AcceptsAnyNonEmptyPairAndNamesTheRightMessage) {
    struct Case {
        std::string_view name, value;
        std::optional<std::string_view> message;
    };
    const Case cases[] = {
        {"hp1", "250", std::nullopt}, {"  ", "x", std::nullopt},  // spaces are not empty
        {"a=b", "c", std::nullopt},   {"", "", kMsgNameAndValueEmpty},
        {"", "v", kMsgNameEmpty},     {"n", "", kMsgValueEmpty},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckVariable(c.name, c.value), c.message) << "[" << c.name << "]";
    EXPECT_EQ(kMsgNameAndValueEmpty, "Имя и значение переменной не могут пустовать!");
    EXPECT_EQ(kMsgNameEmpty, "Имя переменной не может быть пустым!");
    EXPECT_EQ(kMsgValueEmpty, "Значение переменной не может быть пустым!");
}

TEST(VariableEntry, MakeAndSplitAtTheFirstEquals) {
    struct Case {
        std::string_view name, value, entry, splitName, splitValue;
    };
    const Case cases[] = {
        {"hp1", "250", "hp1=250", "hp1", "250"}, {"  ", "x", "  =x", "  ", "x"},
        {"a=b", "c", "a=b=c", "a", "b=c"},       {"=a", "b", "=a=b", "", "a=b"},
        {"n", "x=y", "n=x=y", "n", "x=y"},       {"имя", "значение", "имя=значение", "имя", "значение"},
    };
    for (const auto& c : cases) {
        const auto entry = MakeVariableEntry(c.name, c.value);
        EXPECT_EQ(entry, c.entry);
        const auto [name, value] = SplitVariableEntry(entry);
        EXPECT_EQ(name, c.splitName) << entry;
        EXPECT_EQ(value, c.splitValue) << entry;
    }
}

TEST(VariableList, KeepsOrderAndDuplicates) {
    TVariableList list;
    list.Add("a=1");
    list.Add("b=2");
    list.Add("a=3");
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.Get(0), "a=1");
    EXPECT_EQ(list.Get(2), "a=3");

    list.Delete(1);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Get(1), "a=3");
    list.Delete(5);  // past the end: nothing happens
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_THROW(list.Get(2), std::out_of_range);

    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}
