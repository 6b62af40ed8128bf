// The table of options, and how each one's value is read.
#include "cli/args/option_table.h"

#include <charconv>
#include <utility>

#include "cli/cli_errors.h"
#include "cli/report/wording.h"
#include "cli/table/csv_dialect.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

// The names --encoding and --output-encoding take; the ones shown in --help
// and messages come first for each encoding. Case does not matter.
template <class TEncoding>
struct TEncodingName {
    std::string_view Name;
    TEncoding Encoding;
    bool Shown;
};
constexpr TEncodingName<TDeclaredEncoding> kEncodingNames[] = {
    {"utf-8", TDeclaredEncoding::Utf8, true},       {"utf8", TDeclaredEncoding::Utf8, false},
    {"cp1251", TDeclaredEncoding::Cp1251, true},    {"windows-1251", TDeclaredEncoding::Cp1251, false},
    {"utf-16le", TDeclaredEncoding::Utf16Le, true}, {"utf16le", TDeclaredEncoding::Utf16Le, false},
    {"utf-16be", TDeclaredEncoding::Utf16Be, true}, {"utf16be", TDeclaredEncoding::Utf16Be, false},
};
constexpr TEncodingName<TOutputEncoding> kOutputEncodingNames[] = {
    {"utf-8", TOutputEncoding::Utf8, true},        {"utf8", TOutputEncoding::Utf8, false},
    {"utf-8-bom", TOutputEncoding::Utf8Bom, true}, {"utf8-bom", TOutputEncoding::Utf8Bom, false},
    {"cp1251", TOutputEncoding::Cp1251, true},     {"windows-1251", TOutputEncoding::Cp1251, false},
    {"utf-16", TOutputEncoding::Utf16, true},      {"utf16", TOutputEncoding::Utf16, false},
    {"utf-16le", TOutputEncoding::Utf16, false},
};

template <class TEncoding, std::size_t N>
std::vector<std::string> ShownEncodings(const TEncodingName<TEncoding> (&names)[N]) {
    std::vector<std::string> shown;
    for (const auto& name : names)
        if (name.Shown) shown.emplace_back(name.Name);
    return shown;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <class TEncoding, std::size_t N>
TEncoding ParseEncoding(const std::string& value, const TEncodingName<TEncoding> (&names)[N]) {
    for (const auto& name : names)
        if (SameIgnoringAsciiCase(value, name.Name)) return name.Encoding;
    throw TUsageError("кодировка " + descr::Quoted(value) + " не поддерживается: укажите " +
                      JoinChoices(ShownEncodings(names), ", ", " или ") + ".");
}

std::vector<std::string> SeparatorNames(bool quoted) {
    return quoted ? CsvSeparatorWords([](const TCsvSeparator& separator) { return descr::Quoted(separator.Name); })
                  : CsvSeparatorWords([](const TCsvSeparator& separator) { return std::string(separator.Name); });
}

char ParseSeparator(const std::string& value) {
    if (const auto separator = CsvSeparatorNamed(value)) return *separator;
    throw TUsageError("разделитель " + descr::Quoted(value) + " не подходит: укажите " +
                      JoinChoices(SeparatorNames(true), ", ", " или ") + ".");
}

std::size_t ParseByteCount(const std::string& value) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        throw TUsageError("--max-bytes ждёт целое число байт, а не " + descr::Quoted(value) + ".");
    }
    return count;
}

// A file named on the command line; an empty name is a slip (an unset
// shell variable, say), not a file to open or replace.
std::string FileName(TOptionUse& use) {
    if (use.Value.empty()) throw TUsageError(std::string(use.Name) + " ждёт имя файла, а не пустую строку.");
    return std::move(use.Value);
}

// A separator or a name given with a levels option: never empty, and a name
// never holds "=", which would cut it as an entry is cut.
std::string LevelText(TOptionUse& use, std::string_view what, bool name) {
    if (use.Value.empty())
        throw TUsageError(std::string(use.Name) + " ждёт " + std::string(what) + ", а не пустую строку.");
    if (name && use.Value.find('=') != std::string::npos)
        throw TUsageError(std::string(use.Name) + " ждёт имя без «=», а не " + descr::Quoted(use.Value) + ".");
    return std::move(use.Value);
}

std::string ParseColour(const std::string& value, std::string_view option) {
    const bool hex = value.size() == 8 && value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!hex) {
        throw TUsageError(std::string(option) +
                          " ждёт цвет AARRGGBB из восьми шестнадцатеричных цифр (ff00ff00), а не " + descr::Quoted(value) +
                          ".");
    }
    return value;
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
        {"--wts", 0, "ФАЙЛ", S::None, "", [](T& t, U u) { SetOnce(t.Args.MapStringsFile, FileName(u), u.Name); }},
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
        {"--levels", 0, "", S::Levels,
         "включить серии уровней (их включает и любой\nпараметр ниже, кроме --level-column)",
         [](T& t, U) { t.Args.Levels = true; }},
        {"--level-sep", 0, "S", S::Levels, "разделитель частей серии (по умолчанию «/»)",
         [](T& t, U u) {
             t.Args.Levels = true;
             t.Args.LevelSettings.Separator = LevelText(u, "разделитель", false);
         }},
        {"--level-var", 0, "ИМЯ", S::Levels, "переменная с номером уровня (1, 2, …),\nприменяется раньше всех",
         [](T& t, U u) {
             t.Args.Levels = true;
             t.Args.LevelSettings.LevelName = LevelText(u, "имя", true);
             t.Args.LevelSettings.LevelOrigin.Place = u.Name;
         }},
        {"--series-colour", 0, "AARRGGBB", S::Levels,
         "писать серию целиком на каждом уровне,\nчасть текущего уровня — этим цветом",
         [](T& t, U u) {
             t.Args.Levels = true;
             t.Args.LevelSettings.SeriesColour = ParseColour(u.Value, u.Name);
         }},
        {"--learn", 0, "", S::Levels, "после уровней — подсказка изучения: строка\nс серией пишется для каждого уровня",
         [](T& t, U) { t.Args.Levels = t.Args.Learn = true; }},
        {"--learn-column", 0, "ИМЯ", S::Levels, "в таблице: текст подсказки изучения\nиз этого столбца",
         [](T& t, U u) {
             t.Args.Levels = t.Args.Learn = true;
             SetOnce(t.Args.LearnColumn, std::move(u.Value), u.Name);
         }},
        {"--level-column", 0, "ИМЯ", S::Levels, "в таблице: имя столбца с уровнем\n(по умолчанию «level»)",
         [](T& t, U u) { SetOnce(t.LevelColumn, LevelText(u, "имя столбца", false), u.Name); }},
        {"--text-column", 0, "ИМЯ", S::Table, "столбец с описанием (по умолчанию «text»)",
         [](T& t, U u) { SetOnce(t.TextColumn, std::move(u.Value), u.Name); }},
        {"--key", 0, "ИМЯ", S::Table,
         "столбец-ключ: переносится в вывод и в сообщения,\nно не служит переменной (можно повторять)",
         [](T& t, U u) { t.Args.KeyColumns.push_back(std::move(u.Value)); }},
        {"--sep", 0, JoinChoices(SeparatorNames(false), "|", "|"), S::Table,
         "разделитель (по умолчанию — по строке заголовка)",
         [](T& t, U u) { SetOnce(t.Args.Separator, ParseSeparator(u.Value), u.Name); }},
        {"--fit", 0, "N", S::MapStrings,
         "заменять 17 русских букв латинскими двойниками\nтолько в строках длиннее N байт UTF-8",
         [](T& t, U u) { SetOnce(t.Args.FitBytes, ParseByteCount(u.Value), u.Name); }},
        {"--no-check", 0, "", S::Check, "не проверять описания", [](T& t, U) { t.Args.Check = false; }},
        {"--strict", 0, "", S::Check, "при замечаниях завершаться с кодом " + std::to_string(kExitProblems),
         [](T& t, U) { t.Args.Strict = true; }},
        {"--problems", 0, "ФАЙЛ", S::Check,
         "записать все замечания таблицей: строка, ключи,\nуровень (с уровнями), вид и текст, по одному\nв строке",
         [](T& t, U u) { SetOnce(t.Args.ProblemsFile, FileName(u), u.Name); }},
        {"--encoding", 0, JoinChoices(ShownEncodings(kEncodingNames), "|", "|"), S::InputOutput,
         "кодировка входных файлов без метки порядка байтов\n(по умолчанию UTF-8; метка решает сама)",
         [](T& t, U u) { SetOnce(t.Encoding, ParseEncoding(u.Value, kEncodingNames), u.Name); }},
        {"--output-encoding", 0, JoinChoices(ShownEncodings(kOutputEncodingNames), "|", "|"), S::InputOutput,
         "кодировка вывода; utf-16 — это UTF-16LE с меткой.\n"
         "По умолчанию таблица из cp1251, UTF-16 или файла\n"
         "с меткой выводится в UTF-8 с меткой, остальное —\n"
         "в UTF-8. Терминал всегда получает текст, а --html\n"
         "всегда в UTF-8",
         [](T& t, U u) { SetOnce(t.Args.OutputEncoding, ParseEncoding(u.Value, kOutputEncodingNames), u.Name); }},
        {"--output", 'o', "ФАЙЛ", S::InputOutput,
         "записать результат в файл (заменяется только\nпосле успешной записи)",
         [](T& t, U u) { SetOnce(t.Args.OutputFile, FileName(u), u.Name); }},
        {"--html", 0, "ФАЙЛ", S::InputOutput, "записать страницу предпросмотра",
         [](T& t, U u) { SetOnce(t.Args.HtmlFile, FileName(u), u.Name); }},
        {"--stats", 0, "", S::InputOutput, "вывести байты и символы результата\nи число замечаний проверки",
         [](T& t, U) { t.Args.Stats = true; }},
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
