// The text of lorvane-cli --help and the usage reminder after a wrong command
// line, both made from the table of options.
#include "cli/args/help_text.h"

#include <string>

#include "cli/args/option_table.h"
#include "cli/cli_errors.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

constexpr std::string_view kProgram = "lorvane-cli";
// Where an option's help starts, in characters from the line's start.
constexpr std::size_t kHelpColumn = 26;
// The longest line of a paragraph made here.
constexpr std::size_t kLineWidth = 72;

// Sections print in the order of kSections; each lists, in the option table's order, the options
// whose Section matches, then its Note. An option whose section is absent from kSections never
// shows in the help.
struct TSection {
    THelpSection Section;
    std::string_view Title;
    std::string_view Note;  // lines after the options, if any
};

constexpr TSection kSections[] = {
    {THelpSection::Variables, "Переменные:",
     "  Переменные применяются в порядке командной строки, в таблице — затем\n"
     "  переменные строки слева направо. Столбец таблицы с тем же именем, что\n"
     "  у переменной из -v или --vars, задаёт её значение для своих строк на её\n"
     "  месте в порядке; пустая ячейка оставляет значение из командной строки.\n"},
    {THelpSection::Description, "Параметры описания:", ""},
    {THelpSection::Levels, "Уровни способности:",
     "  С --levels значение переменной с разделителем — серия, по части на уровень:\n"
     "  «75/150/250» — это 75 на уровне 1, 150 на уровне 2 и 250 на уровне 3.\n"
     "  Значение без разделителя одно на всех уровнях. У всех серий описания\n"
     "  (из -v, --vars и ячеек строки) одно число частей; пустая часть («75//250»)\n"
     "  или серии разной длины — ошибка. Выводятся результаты уровней по одному\n"
     "  в строке, с 1-го, затем подсказка изучения. В таблице каждая строка даёт\n"
     "  строку на уровень и строку подсказки изучения, а столбец level рядом\n"
     "  с result говорит, чья она: 1, 2, … или learn.\n"
     "  Пример: описание из строк «Волна энергии сносит врагов.», «» и\n"
     "  «|cffffcc00Уровень LVL|r - DMG ед. урона.» с параметрами\n"
     "    -n --level-var LVL -v DMG=75/150/250 --learn\n"
     "  даёт три строки уровней («…|cffffcc00Уровень 2|r - 150 ед. урона.») и\n"
     "  подсказку изучения «Волна энергии сносит врагов.|n|n|cffffcc00Уровень 1|r\n"
     "  - 75 ед. урона.|n|cffffcc00Уровень 2|r - 150 ед. урона.|n…».\n"},
    {THelpSection::Table, "Таблица:", ""},
    {THelpSection::MapStrings, "Строки карты:", ""},
    {THelpSection::Check, "Проверка:",
     "  Каждое замечание выводится в стандартный поток ошибок: тег цвета |c или |C\n"
     "  без восьми шестнадцатеричных цифр; переменная, которая применяется раньше\n"
     "  другой и режет её имя (DMG раньше DMG2); имя столбца, оставшееся в\n"
     "  результате строки, где его ячейка пуста; переменная -v или столбец, которые\n"
     "  ничего не заменили. Результат проверка не меняет.\n"
     "  Одна и та же ошибка во многих строках таблицы выводится один раз: с числом\n"
     "  строк и первыми из них; --problems записывает замечание каждой строки.\n"
     "  С уровнями ошибка, найденная на нескольких уровнях, выводится один раз,\n"
     "  с их номерами; в --problems — по строке на каждый уровень.\n"},
    {THelpSection::InputOutput, "Ввод и вывод:",
     "  Сообщения в стандартном потоке ошибок идут в одном порядке при любом\n"
     "  режиме: описания и строки, которые не удалось сделать (по мере работы),\n"
     "  затем замечания проверки, затем результаты больше --max-bytes, затем\n"
     "  счёт --stats.\n"},
};

// A flag gives only its long name; an option with a value adds a space and its value name.
std::string Usage(const TOption& option) {
    std::string usage(option.Long);
    if (!option.ValueName.empty()) usage += " " + option.ValueName;
    return usage;
}

std::string SingleSynopsis() {
    return std::string(kProgram) + " [параметры] [ФАЙЛ]";
}

// FindLongOption's result is dereferenced at once, so the option table must hold "--table"; the
// same holds for "--wts" and "--help" below.
std::string TableSynopsis() {
    return std::string(kProgram) + " " + Usage(*FindLongOption("--table")) + " [параметры]";
}

std::string MapStringsSynopsis() {
    return std::string(kProgram) + " " + Usage(*FindLongOption("--wts")) + " [параметры]";
}

// "  -v, --var ИМЯ=ЗНАЧЕНИЕ  добавить ...", the help's further lines under
// its first; names too long for the column put all of the help under them.
void AppendOption(std::string& out, const TOption& option) {
    std::string names = "  ";
    if (option.Short != 0) names += std::string("-") + option.Short + ", ";
    names += Usage(option);
    // Width is counted in characters, not bytes: Cyrillic letters take two bytes each in UTF-8,
    // and a byte count would push the help too far right.
    const std::size_t width = descr::CountCharacters(names);
    out += names;
    // At least two spaces must part names from help: names 24 characters wide get 2 spaces of
    // padding to reach column 26, while at 25 characters only 1 would fit, so the help moves to
    // the next line, indented 26 spaces.
    if (width + 2 > kHelpColumn) {
        out += "\n" + std::string(kHelpColumn, ' ');
    } else {
        out.append(kHelpColumn - width, ' ');
    }
    // Each line of Help ends with a line feed, and every line after the first is indented to
    // kHelpColumn; on the last piece find gives npos, and substr clamps the length to the rest of
    // the string.
    for (std::size_t start = 0;;) {
        const std::size_t end = option.Help.find('\n', start);
        out.append(option.Help.substr(start, end - start)).push_back('\n');
        if (end == std::string_view::npos) break;
        out.append(kHelpColumn, ' ');
        start = end + 1;
    }
}

// The words one after another, lines broken after spaces before they pass
// kLineWidth characters.
std::string WrapWords(std::string_view text) {
    std::string wrapped;
    // Marks where the current output line begins, so that line's length is counted in characters
    // from there.
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        const std::size_t lineLength = descr::CountCharacters(std::string_view(wrapped).substr(lineStart));
        // A word joins the current line if the space and the word still fit: with 70 characters on
        // the line, a 1-character word reaches 72 and stays, while a 2-character word would reach
        // 73 and starts a new line. A word longer than kLineWidth is never split; at a line's
        // start it is placed whole.
        if (lineLength > 0 && lineLength + 1 + descr::CountCharacters(word) > kLineWidth) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (lineLength > 0) {
            wrapped += ' ';
        }
        wrapped += word;
        // The text is split at single spaces; after the last word nothing is left, and the loop
        // ends.
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    // The added line feed ends the note's last line, as every other paragraph of the help ends.
    return wrapped + "\n";
}

// "Код возврата: 0 — готово, ... (1 важнее 4, 4 важнее 3)." from the table
// of exit statuses.
std::string ExitStatusNote() {
    std::string note = "Код возврата:";
    const char* between = " ";
    // Statuses appear in the table's order, the first after a space and the rest after commas.
    for (const auto& [status, meaning] : kExitStatusMeanings) {
        note.append(between).append(std::to_string(status)).append(" — ").append(meaning);
        between = ", ";
    }
    note += " (";
    // Each neighbouring pair of kExitPrecedence gives one comparison, so a list of n statuses
    // yields n−1 of them; writing the bound as i + 1 < size keeps an empty list from wrapping the
    // index around.
    for (std::size_t i = 0; i + 1 < std::size(kExitPrecedence); ++i) {
        if (i > 0) note += ", ";
        note += std::to_string(kExitPrecedence[i]) + " важнее " + std::to_string(kExitPrecedence[i + 1]);
    }
    return WrapWords(note + ").");
}

std::string MakeHelpText() {
    // The help runs in this order: the title, the three ways to run it (each a synopsis and a
    // paragraph), the sections of options, and last the exit statuses.
    std::string help = std::string(kProgram) + " — оформление описаний для модификаций из командной строки.\n\n";
    help += "Одно описание:\n  " + SingleSynopsis() + "\n";
    help +=
        "    Читает описание из ФАЙЛА (или со стандартного ввода, если ФАЙЛ не задан\n"
        "    или равен «-») и выводит готовую строку.\n\n";
    help += "Таблица:\n  " + TableSynopsis() + "\n";
    help +=
        "    Читает таблицу (CSV из электронной таблицы) и делает строку для каждой\n"
        "    её строки. Первая строка таблицы — названия столбцов. Столбец «text»\n"
        "    содержит описание, остальные столбцы — переменные строки (название\n"
        "    столбца — имя, ячейка — значение; пустая ячейка — нет переменной,\n"
        "    а у переменной из -v или --vars — её значение из командной строки).\n"
        "    На выходе та же таблица и два новых столбца: result и bytes.\n\n";
    help += "Строки карты:\n  " + MapStringsSynopsis() + "\n";
    help +=
        "    Читает таблицу строк карты (war3map.wts) и проверяет каждую строку\n"
        "    как описание: её переводы строк остаются, как есть. На выходе та же\n"
        "    таблица строк, в которой изменены только изменившиеся строки.\n\n";
    // Each section scans the whole option table; its Note is followed by "\n", so an empty Note
    // still leaves one blank line before the next section.
    for (const TSection& section : kSections) {
        help += std::string(section.Title) + "\n";
        for (const TOption& option : Options())
            if (option.Section == section.Section) AppendOption(help, option);
        help += std::string(section.Note) + "\n";
    }
    help += ExitStatusNote();
    return help;
}

std::string MakeUsageText() {
    const std::string lead = "Использование: ";
    // The indent is the lead's width in characters, so the next synopses line up under the first:
    // "Использование: " is 15 characters but 28 bytes in UTF-8.
    const std::string indent(descr::CountCharacters(lead), ' ');
    return lead + SingleSynopsis() + "\n" + indent + TableSynopsis() + "\n" + indent + MapStringsSynopsis() +
           "\nПодробнее: " + std::string(kProgram) + " " + std::string(FindLongOption("--help")->Long) + "\n";
}

}  // namespace

// Built on the first call and kept in a function-local static, which C++ initializes once even
// with several threads; the returned view stays valid until the program ends.
std::string_view HelpText() {
    static const std::string text = MakeHelpText();
    return text;
}

// Built once, like HelpText, and valid for the same lifetime.
std::string_view UsageText() {
    static const std::string text = MakeUsageText();
    return text;
}

}  // namespace cli
