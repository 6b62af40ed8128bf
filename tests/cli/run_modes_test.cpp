// Both ways of running, through real files: the single result as written
// out by hand, whole tables, exit statuses, and output files that are
// replaced only by a finished run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/args/variable_entries.h"
#include "cli/cli_errors.h"
#include "cli/run/run_modes.h"
#include "descr/description_generator.h"
#include "tests/cli/temp_dir.h"

using namespace cli;

namespace {

// Builds arguments whose entries keep the given order, each tagged with its one-based position,
// and whose output is always out.txt in the given directory, which the tests read back.
TCliArgs Args(const TTempDir& dir, std::vector<std::string> entries, descr::TDescrOptions options) {
    TCliArgs args;
    for (std::size_t i = 0; i < entries.size(); ++i) args.Entries.push_back({false, entries[i], i + 1});
    args.Options = options;
    args.OutputFile = dir.Path("out.txt");
    return args;
}

// Entries are collected again on each call, so a changed Encoding in args takes effect on the next
// run; anything the run throws reaches the caller.
int RunCli(const TCliArgs& args) {
    const auto entries = CollectEntries(args.Entries, args.Encoding);
    return RunDescriptions(args, entries);
}

}  // namespace

TEST(RunSingle, WritesTheFinishedLine) {
    struct Case {
        std::string file;  // as stored
        std::vector<std::string> entries;
        descr::TDescrOptions options;
        std::string line;  // the finished line, without the line break after it
    };
    // In the fifth case only the first "=" splits an entry, so "$agi" becomes "x=y"; the line
    // break becomes "|n", and the later "n=N" entry turns that into "|N". The empty file still
    // gives one empty line.
    const Case cases[] = {
        {"", {}, {}, ""},
        {"one line\n", {}, {.ReplaceToN = true}, "one line"},
        // The mark goes; a final line break adds no empty line, the one before it does.
        {"\xEF\xBB\xBF"
         "a\r\nb\rc\n\n",
         {},
         {.ReplaceToN = true},
         "a|nb|nc|n"},
        {"a\r\nb", {}, {}, "ab"},
        // "n" reaches into the line tag; the swap writes Latin C, a, o, c, P and p.
        {"Сила $str, ловкость $agi.\r\nРыцарь",
         {"$str=10", "$agi=x=y", "n=N"},
         {.ReplaceToN = true, .ExtendDescr = true},
         "C\u0438\u043Ba 10, \u043Bo\u0432\u043Aoc\u0442\u044C x=y.|NP\u044B\u0446ap\u044C"},
        // A value is not searched again by its own entry, but by later ones.
        {"x x", {"x=xx", "xx=y"}, {}, "y y"},
    };
    // Each case gets its own temporary directory, so no output from an earlier case can be read
    // back.
    for (const auto& c : cases) {
        TTempDir dir;
        TCliArgs args = Args(dir, c.entries, c.options);
        args.InputFile = dir.Write("in.txt", c.file);
        ASSERT_EQ(RunCli(args), kExitSuccess);
        EXPECT_EQ(dir.Read("out.txt"), c.line + "\n") << c.file;
    }
}

TEST(RunSingle, OverTheLimitWritesTheLineAndSaysSo) {
    TTempDir dir;
    TCliArgs args = Args(dir, {}, {});
    args.InputFile = dir.Write("in.txt", "Щит");
    // "Щит" is three two-byte letters, 6 bytes in UTF-8: a limit of 5 gives kExitOverLimit while
    // the line is still written, and a limit of 6 passes, so a result exactly at the limit is
    // within it.
    args.MaxBytes = 5;
    EXPECT_EQ(RunCli(args), kExitOverLimit);
    EXPECT_EQ(dir.Read("out.txt"), "Щит\n");
    args.MaxBytes = 6;
    EXPECT_EQ(RunCli(args), kExitSuccess);
}

TEST(RunSingle, AFailedRunLeavesTheOldOutputAndNoTemporaryFile) {
    TTempDir dir;
    // Each "a=aa" entry searches the output of the earlier ones, so the text doubles 25 times, to
    // 2^25 bytes; the run throws instead of writing.
    TCliArgs args = Args(dir, std::vector<std::string>(25, "a=aa"), {});
    args.InputFile = dir.Write("in.txt", "a");
    dir.Write("out.txt", "old");
    try {
        RunCli(args);
        FAIL() << "no failure";
    } catch (const TInputError& error) {
        EXPECT_EQ(error.what(), descr::kMsgDescrTooLong);
    }
    EXPECT_EQ(dir.Read("out.txt"), "old");
    // Only in.txt and out.txt remain, so the failed run left no temporary file beside the output.
    EXPECT_EQ(dir.FileCount(), 2u);
}

TEST(RunModes, AnOutputThatCannotBeWrittenIsAnOutputError) {
    TTempDir dir;
    TCliArgs args = Args(dir, {}, {});
    args.InputFile = dir.Write("in.txt", "a");
    // The second pass also sets TableFile, which stays set for both HTML settings; in each, the
    // error names the path in the missing folder, whether that path is the main output or the HTML
    // file.
    for (const bool table : {false, true}) {
        if (table) args.TableFile = dir.Write("t.csv", "text\na\n");
        for (const bool html : {false, true}) {
            const std::string missing = dir.Path("missing/out.txt");
            args.OutputFile = html ? dir.Path("out.txt") : missing;
            args.HtmlFile = html ? std::optional(missing) : std::nullopt;
            try {
                RunCli(args);
                ADD_FAILURE() << "no failure";
            } catch (const TOutputError& error) {
                EXPECT_EQ(std::string(error.what()),
                          "Не удалось создать «" + missing + "»: нет такого файла или папки.");
            }
        }
    }
}

TEST(RunTable, TheSameTableWithResultAndBytes) {
    TTempDir dir;
    TCliArgs args = Args(dir, {"%имя%=Шар"}, {.ReplaceToN = true});
    args.TableFile = dir.Write("t.csv",
                               "\xEF\xBB\xBFid;text;$d;result;bytes\r\n"
                               "fb1;\"%имя%: $d\r\nурона\";10;old;3\r\n"
                               "fb2;\"\"\"%имя%\"\";\";20\r\n"
                               "fb3;plain\r\n");
    args.KeyColumns = {"id"};
    EXPECT_EQ(RunCli(args), kExitSuccess);
    // Bytes count the result in UTF-8: "Шар: 10|nурона" is 6+2+2+2+10 = 22, and "Шар"; with its
    // quotes is 9. The old result and bytes of fb1 are replaced, the short row fb3 gets an empty
    // $d cell, and the mark and CR LF are written back.
    EXPECT_EQ(dir.Read("out.txt"),
              "\xEF\xBB\xBFid;text;$d;result;bytes\r\n"
              "fb1;\"%имя%: $d\r\nурона\";10;Шар: 10|nурона;22\r\n"
              "fb2;\"\"\"%имя%\"\";\";20;\"\"\"Шар\"\";\";9\r\n"
              "fb3;plain;;plain;5\r\n");
}

TEST(RunTable, FailingRowsAndRowsOverTheLimit) {
    struct Case {
        std::string table;
        std::optional<std::size_t> maxBytes;
        int status;
        std::string output;
    };
    const Case cases[] = {
        {"text,a\nx,1\n", 1, kExitSuccess, "text,a,result,bytes\nx,1,x,1\n"},
        {"text,a\nxx,1\nx,2\n", 1, kExitOverLimit, "text,a,result,bytes\nxx,1,xx,2\nx,2,x,1\n"},
        // A failing row gets an empty result and the others go on; failure wins over the limit.
        {"text,a\nxx,1,2\nxx,3\n", 1, kExitInputError, "text,a,result,bytes\nxx,1,,\nxx,3,xx,2\n"},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        TCliArgs args = Args(dir, {}, {});
        args.TableFile = dir.Write("t.csv", c.table);
        args.MaxBytes = c.maxBytes;
        EXPECT_EQ(RunCli(args), c.status) << c.table;
        EXPECT_EQ(dir.Read("out.txt"), c.output);
    }
}

TEST(RunTable, BrokenTextLeavesTheOldOutputAndNoTemporaryFile) {
    TTempDir dir;
    TCliArgs args = Args(dir, {}, {});
    std::string table = "id;text\n";
    for (int i = 0; i < 20000; ++i) table += std::to_string(i) + ";Строка " + std::to_string(i) + "\n";
    table += "last;\xCF\xF0\xE8\n";  // Windows-1251 in a UTF-8 table, far past the first batch
    args.TableFile = dir.Write("t.csv", table);
    dir.Write("out.txt", "old");
    try {
        RunCli(args);
        FAIL() << "no failure";
    } catch (const TInputError& error) {
        // The header is row 1 and the data rows are 2 to 20 001, so the bad row is 20 002, grouped
        // with a no-break space.
        EXPECT_EQ(std::string(error.what()),
                  "строка 20\u00A0002, столбец 2 «text», символ 1: текст не в кодировке UTF-8. "
                  "Если файл сохранён в Windows-1251, укажите --encoding cp1251.");
    }
    EXPECT_EQ(dir.Read("out.txt"), "old");
    EXPECT_EQ(dir.FileCount(), 2u);

    args.Encoding = TDeclaredEncoding::Cp1251;
    EXPECT_EQ(RunCli(args), kExitSuccess);
    // Read as Windows-1251 the same bytes pass; three Cyrillic letters take 6 bytes in UTF-8,
    // hence the 6.
    EXPECT_NE(dir.Read("out.txt").find("last;При;При;6\n"), std::string::npos);
}
