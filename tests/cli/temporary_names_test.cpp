// The temporary files' names: made beside the target, and recognised again
// only when a name is exactly one that some run would have made.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/platform/temporary_names.h"

using namespace cli;

TEST(TemporaryNames, MadeFromTheTargetAndTheProcess) {
    EXPECT_EQ(TemporaryName("out.csv", 4242), ".out.csv.lorvane-4242.tmp");
    EXPECT_EQ(TemporaryName("итог.csv", 7), ".итог.csv.lorvane-7.tmp");
    // A long name is cut at a whole character so that the whole stays within 255 bytes.
    std::string cyrillic = "a";
    for (int i = 0; i < 150; ++i) cyrillic += "Я";
    const std::string temporary = TemporaryName(cyrillic, 4294967295ul);
    EXPECT_LE(temporary.size(), 255u);
    EXPECT_EQ(temporary.rfind(".a" + std::string("Я"), 0), 0u);
    EXPECT_EQ(temporary.substr(temporary.size() - 25), "Я.lorvane-4294967295.tmp");
    EXPECT_EQ(TemporaryNameProcess(temporary, cyrillic), 4294967295ul);
}

TEST(TemporaryNames, RecognisedOnlyWhenExactlySuch) {
    struct Case {
        std::string entry;
        std::optional<unsigned long> process;
    };
    const Case cases[] = {
        {".out.csv.lorvane-4242.tmp", 4242},
        {".out.csv.lorvane-1.tmp", 1},
        {".out.csv.lorvane-.tmp", std::nullopt},
        {".out.csv.lorvane-0.tmp", std::nullopt},
        {".out.csv.lorvane-042.tmp", std::nullopt},  // no process number is written so
        {".out.csv.lorvane-12a.tmp", std::nullopt},
        {".out.csv.lorvane--12.tmp", std::nullopt},
        {".out.csv.lorvane-99999999999.tmp", std::nullopt},
        {".out.csv.lorvane-12.tmp.bak", std::nullopt},
        {"out.csv.lorvane-12.tmp", std::nullopt},
        {".other.csv.lorvane-12.tmp", std::nullopt},
        {".out.csv.lorvane-12.TMP", std::nullopt},
        {".out.csv.4242-0.tmp", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TemporaryNameProcess(c.entry, "out.csv"), c.process) << c.entry;
}

TEST(TemporaryNames, SplitPathKeepsTheFolderWithItsSeparator) {
    struct Case {
        std::string path, folder, name;
    };
    const Case cases[] = {
        {"out.csv", "", "out.csv"},
        {"dir/out.csv", "dir/", "out.csv"},
        {"/abs/dir/out.csv", "/abs/dir/", "out.csv"},
        {"/out.csv", "/", "out.csv"},
#ifdef _WIN32
        {"C:\\dir\\out.csv", "C:\\dir\\", "out.csv"},
        {"C:out.csv", "C:", "out.csv"},
        {"dir/sub\\out.csv", "dir/sub\\", "out.csv"},
#endif
    };
    for (const auto& c : cases) {
        const TPathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.Folder, c.folder) << c.path;
        EXPECT_EQ(parts.Name, c.name) << c.path;
    }
}
