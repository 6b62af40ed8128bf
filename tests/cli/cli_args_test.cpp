// The command line: what each form of each option sets, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/args/cli_args.h"
#include "cli/args/help_text.h"
#include "cli/cli_errors.h"

using namespace cli;

TEST(ParseCliArgs, EntriesKeepTheirOrderAndPlaces) {
    const auto args = ParseCliArgs({"-v", "a=1", "--vars", "v.txt", "--var=-b=2", "--var", "c=3", "-nx", "d.txt"});
    ASSERT_EQ(args.Entries.size(), 4u);
    const std::vector<std::pair<std::string, bool>> expected = {
        {"a=1", false}, {"v.txt", true}, {"-b=2", false}, {"c=3", false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(args.Entries[i].Text, expected[i].first);
        EXPECT_EQ(args.Entries[i].FromFile, expected[i].second);
    }
    EXPECT_EQ(args.Entries[0].ArgumentNumber, 2u);  // the entry itself, as $2
    EXPECT_EQ(args.Entries[2].ArgumentNumber, 5u);
    EXPECT_TRUE(args.Options.ReplaceToN);
    EXPECT_TRUE(args.Options.ExtendDescr);
    EXPECT_EQ(args.InputFile, "d.txt");
    EXPECT_FALSE(args.TableFile);
}

TEST(ParseCliArgs, TableOptions) {
    const auto args = ParseCliArgs({"--table", "t.csv", "--key", "id", "--key=lvl", "--text-column", "описание",
                                    "--sep", "tab", "--encoding=cp1251", "-o", "out.csv", "--html", "p.html", "--stats",
                                    "--max-bytes", "255", "--line-tags"});
    EXPECT_EQ(*args.TableFile, "t.csv");
    EXPECT_EQ(args.KeyColumns, (std::vector<std::string>{"id", "lvl"}));
    EXPECT_EQ(args.TextColumn, "описание");
    EXPECT_EQ(*args.Separator, '\t');
    EXPECT_EQ(args.Encoding, TDeclaredEncoding::Cp1251);
    EXPECT_FALSE(args.OutputEncoding);
    EXPECT_EQ(*args.OutputFile, "out.csv");
    EXPECT_EQ(*args.HtmlFile, "p.html");
    EXPECT_TRUE(args.Stats);
    EXPECT_EQ(*args.MaxBytes, 255u);
    EXPECT_TRUE(args.Options.ReplaceToN);
}

TEST(ParseCliArgs, EncodingNamesInAnyCase) {
    struct Case {
        std::string_view typed;
        TDeclaredEncoding input;
    };
    const Case inputs[] = {
        {"utf-8", TDeclaredEncoding::Utf8},          {"UTF8", TDeclaredEncoding::Utf8},
        {"Windows-1251", TDeclaredEncoding::Cp1251}, {"utf-16le", TDeclaredEncoding::Utf16Le},
        {"UTF-16BE", TDeclaredEncoding::Utf16Be},
    };
    for (const auto& c : inputs) EXPECT_EQ(ParseCliArgs({"--encoding", std::string(c.typed)}).Encoding, c.input);
    struct OutputCase {
        std::string_view typed;
        TOutputEncoding output;
    };
    const OutputCase outputs[] = {
        {"utf-8", TOutputEncoding::Utf8},     {"UTF-8-BOM", TOutputEncoding::Utf8Bom},
        {"cp1251", TOutputEncoding::Cp1251},  {"utf-16", TOutputEncoding::Utf16},
        {"utf-16le", TOutputEncoding::Utf16},
    };
    for (const auto& c : outputs) {
        EXPECT_EQ(*ParseCliArgs({"--output-encoding=" + std::string(c.typed), "d.txt"}).OutputEncoding, c.output);
    }
}

TEST(ParseCliArgs, DefaultsAndFileForms) {
    EXPECT_EQ(ParseCliArgs({}).InputFile, "-");
    EXPECT_TRUE(ParseCliArgs({}).Check);
    EXPECT_FALSE(ParseCliArgs({}).Strict);
    EXPECT_FALSE(ParseCliArgs({"--no-check"}).Check);
    EXPECT_TRUE(ParseCliArgs({"--strict"}).Strict);
    EXPECT_EQ(ParseCliArgs({"-"}).InputFile, "-");
    EXPECT_EQ(ParseCliArgs({"--", "-d.txt"}).InputFile, "-d.txt");
    EXPECT_EQ(ParseCliArgs({"-v", "-x"}).Entries[0].Text, "-x");  // -v takes the next argument whatever it is
    EXPECT_TRUE(ParseCliArgs({"--help"}).Help);
}

TEST(ParseCliArgs, RefusesWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string_view reason;
    };
    const Case cases[] = {
        {{"--bogus"}, "неизвестный параметр «--bogus»"},
        {{"-q"}, "неизвестный параметр «-q»"},
        {{"-v"}, "-v ждёт значение"},
        {{"--vars"}, "--vars ждёт значение"},
        {{"a.txt", "b.txt"}, "лишний аргумент «b.txt»"},
        {{"--table", "t.csv", "d.txt"}, "с --table файл описания не задаётся"},
        {{"--table", "a", "--table", "b"}, "--table задан дважды"},
        {{"--key", "id", "d.txt"}, "только вместе с --table"},
        {{"--table", "t", "--sep", "|"}, "разделитель «|» не подходит"},
        {{"--encoding", "koi8-r"},
         "кодировка «koi8-r» не поддерживается: укажите utf-8, cp1251, utf-16le или utf-16be."},
        {{"--output-encoding", "utf-16be"},
         "кодировка «utf-16be» не поддерживается: укажите utf-8, utf-8-bom, cp1251 или utf-16."},
        {{"--output-encoding", "cp1251", "--output-encoding", "utf-8"}, "--output-encoding задан дважды"},
        {{"--max-bytes", "12k"}, "--max-bytes ждёт целое число байт"},
        {{"--max-bytes", "-1"}, "--max-bytes ждёт целое число байт"},
        {{"--stats=yes"}, "--stats не принимает значения"},
        {{"--strict", "--no-check"}, "--strict и --no-check вместе не задаются"},
        // An empty file name is a slip of the command line, not a file.
        {{"-o", "", "d.txt"}, "--output ждёт имя файла, а не пустую строку."},
        {{"--html=", "d.txt"}, "--html ждёт имя файла, а не пустую строку."},
        {{"--table", ""}, "--table ждёт имя файла, а не пустую строку."},
        {{"--vars", "", "d.txt"}, "--vars ждёт имя файла, а не пустую строку."},
        {{""}, "вместо имени файла описания — пустая строка."},
    };
    for (const auto& c : cases) {
        try {
            ParseCliArgs(c.args);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const TUsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

TEST(HelpText, EachOptionInItsColumnAndTheUsageReminder) {
    const std::string help(HelpText());
    for (const std::string_view line : {
             "  -v, --var ИМЯ=ЗНАЧЕНИЕ  добавить переменную (можно повторять);\n"
             "                          --var=ИМЯ=ЗНАЧЕНИЕ, если запись начинается с «-»\n",
             "  -n, --line-tags         ставить «|n» между строками описания\n",
             "  --sep ,|;|tab           разделитель (по умолчанию — по строке заголовка)\n",
             "  --encoding utf-8|cp1251|utf-16le|utf-16be\n"
             "                          кодировка входных файлов без метки порядка байтов\n",
             "  --version               версия программы\n  Сообщения в стандартном потоке ошибок идут в одном порядке",
             "Строки карты:\n  --fit N                 заменять 17 русских букв латинскими двойниками\n",
             "Проверка:\n  --no-check              не проверять описания\n"
             "  --strict                при замечаниях завершаться с кодом 4\n",
             "4 — есть\nзамечания проверки и задан --strict (1 важнее 4, 4 важнее 3).\n",
         }) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    // Ways of running, not listed among the options.
    EXPECT_EQ(help.find("  --table"), std::string::npos);
    EXPECT_EQ(help.find("  --wts"), std::string::npos);
    EXPECT_EQ(UsageText(),
              "Использование: lorvane-cli [параметры] [ФАЙЛ]\n"
              "               lorvane-cli --table ТАБЛИЦА [параметры]\n"
              "               lorvane-cli --wts ФАЙЛ [параметры]\n"
              "Подробнее: lorvane-cli --help\n");
}
