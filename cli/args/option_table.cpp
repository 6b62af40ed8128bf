// The table of options, and how each one's value is read.
#include "cli/args/option_table.h"

#include <charconv>
#include <utility>

#include "cli/cli_errors.h"
#include "cli/report/wording.h"
#include "cli/table/csv_dialect.h"

namespace cli {

namespace {

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

// The names --encoding takes; the first for each encoding is the one shown.
struct TEncodingName {
    std::string_view Name;
    TDeclaredEncoding Encoding;
    bool Shown;
};
constexpr TEncodingName kEncodingNames[] = {
    {"utf8", TDeclaredEncoding::Utf8, true},
    {"utf-8", TDeclaredEncoding::Utf8, false},
    {"UTF-8", TDeclaredEncoding::Utf8, false},
    {"cp1251", TDeclaredEncoding::Cp1251, true},
    {"windows-1251", TDeclaredEncoding::Cp1251, false},
    {"CP1251", TDeclaredEncoding::Cp1251, false},
};

std::vector<std::string> ShownEncodings() {
    std::vector<std::string> names;
    for (const auto& name : kEncodingNames)
        if (name.Shown) names.emplace_back(name.Name);
    return names;
}

std::vector<std::string> SeparatorNames(bool quoted) {
    return quoted ? CsvSeparatorWords([](const TCsvSeparator& separator) { return Quoted(separator.Name); })
                  : CsvSeparatorWords([](const TCsvSeparator& separator) { return std::string(separator.Name); });
}

char ParseSeparator(const std::string& value) {
    if (const auto separator = CsvSeparatorNamed(value)) return *separator;
    throw TUsageError("разделитель " + Quoted(value) + " не подходит: укажите " +
                      JoinChoices(SeparatorNames(true), ", ", " или ") + ".");
}

TDeclaredEncoding ParseEncoding(const std::string& value) {
    for (const auto& name : kEncodingNames)
        if (value == name.Name) return name.Encoding;
    throw TUsageError("кодировка " + Quoted(value) + " не поддерживается: укажите " +
                      JoinChoices(ShownEncodings(), ", ", " или ") + ".");
}

std::size_t ParseByteCount(const std::string& value) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        throw TUsageError("--max-bytes ждёт целое число байт, а не " + Quoted(value) + ".");
    }
    return count;
}

// A file named on the command line; an empty name is a slip (an unset
// shell variable, say), not a file to open or replace.
std::string FileName(TOptionUse& use) {
    if (use.Value.empty()) throw TUsageError(std::string(use.Name) + " ждёт имя файла, а не пустую строку.");
    return std::move(use.Value);
}

template <class T>
void SetOnce(std::optional<T>& field, T value, std::string_view option) {
    if (field) throw TUsageError(std::string(option) + " задан дважды.");
    field = std::move(value);
}

std::vector<TOption> MakeOptions() {
    using S = THelpSection;
    using U = TOptionUse;
    using T = TOptionTarget;
    return {
        {"--table", 0, "ТАБЛИЦА", S::None, "", [](T& t, U u) { SetOnce(t.Args.TableFile, FileName(u), u.Name); }},
        {"--var", 'v', "ИМЯ=ЗНАЧЕНИЕ", S::Variables,
         "добавить переменную (можно повторять);\n--var=ИМЯ=ЗНАЧЕНИЕ, если запись начинается с «-»",
         [](T& t, U u) {
             t.Args.Entries.push_back({false, std::move(u.Value), u.ArgumentNumber});
         }},
        {"--vars", 0, "ФАЙЛ", S::Variables, "добавить переменные из файла, по одной в строке",
         [](T& t, U u) {
             t.Args.Entries.push_back({true, FileName(u), u.ArgumentNumber});
         }},
        {"--line-tags", 'n', "", S::Description, "ставить «|n» между строками описания",
         [](T& t, U) { t.Args.Options.ReplaceToN = true; }},
        {"--look-alikes", 'x', "", S::Description, "заменять 17 русских букв латинскими двойниками",
         [](T& t, U) { t.Args.Options.ExtendDescr = true; }},
        {"--text-column", 0, "ИМЯ", S::Table, "столбец с описанием (по умолчанию «text»)",
         [](T& t, U u) { SetOnce(t.TextColumn, std::move(u.Value), u.Name); }},
        {"--key", 0, "ИМЯ", S::Table,
         "столбец-ключ: переносится в вывод и в сообщения,\nно не служит переменной (можно повторять)",
         [](T& t, U u) { t.Args.KeyColumns.push_back(std::move(u.Value)); }},
        {"--sep", 0, JoinChoices(SeparatorNames(false), "|", "|"), S::Table,
         "разделитель (по умолчанию — по строке заголовка)",
         [](T& t, U u) { SetOnce(t.Args.Separator, ParseSeparator(u.Value), u.Name); }},
        {"--encoding", 0, JoinChoices(ShownEncodings(), "|", "|"), S::InputOutput,
         "кодировка файлов без метки порядка байтов\n(по умолчанию UTF-8; UTF-16 с меткой узнаётся сам)",
         [](T& t, U u) { SetOnce(t.Encoding, ParseEncoding(u.Value), u.Name); }},
        {"--output", 'o', "ФАЙЛ", S::InputOutput,
         "записать результат в файл (заменяется только\nпосле успешной записи)",
         [](T& t, U u) { SetOnce(t.Args.OutputFile, FileName(u), u.Name); }},
        {"--html", 0, "ФАЙЛ", S::InputOutput, "записать страницу предпросмотра",
         [](T& t, U u) { SetOnce(t.Args.HtmlFile, FileName(u), u.Name); }},
        {"--stats", 0, "", S::InputOutput, "вывести символы и байты результата", [](T& t, U) { t.Args.Stats = true; }},
        {"--max-bytes", 0, "N", S::InputOutput, "перечислить результаты длиннее N байт UTF-8",
         [](T& t, U u) { SetOnce(t.Args.MaxBytes, ParseByteCount(u.Value), u.Name); }},
        {"--help", 'h', "", S::InputOutput, "эта справка", [](T& t, U) { t.Args.Help = true; }},
        {"--version", 0, "", S::InputOutput, "версия программы", [](T& t, U) { t.Args.Version = true; }},
    };
}

}  // namespace

const std::vector<TOption>& Options() {
    static const std::vector<TOption> options = MakeOptions();
    return options;
}

const TOption* FindLongOption(std::string_view name) {
    for (const TOption& option : Options())
        if (option.Long == name) return &option;
    return nullptr;
}

const TOption* FindShortOption(char name) {
    for (const TOption& option : Options())
        if (option.Short != 0 && option.Short == name) return &option;
    return nullptr;
}

}  // namespace cli
