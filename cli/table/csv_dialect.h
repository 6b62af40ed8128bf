// The one kind of CSV that tables are read and written in, as spreadsheets
// write it: cells in double quotes may hold separators, quotes (doubled) and
// line breaks; the separator is one of three. The reader, the writer, the
// command line and its help all take them from here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct TCsvSeparator {
    char Byte;
    std::string_view Name;    // as the user types it after --sep
    std::string_view Spoken;  // as messages speak of it
};

inline constexpr std::array<TCsvSeparator, 3> kCsvSeparators = {{
    {',', ",", "«,»"},
    {';', ";", "«;»"},
    {'\t', "tab", "табуляция"},
}};
inline constexpr char kCsvQuote = '"';
// Where a cell being read stands, by the dialect's quote rules, which the
// reader of the rows and the count of the header's separators both follow: a
// quote opens a quoted cell only at the cell's start; inside one, a doubled
// quote stands for one quote and a single one closes the cell. A separator or
// a line break ends the cell in every state but Quoted.
enum class TCsvCell {
    Start,          // nothing of the cell read yet
    Plain,          // an unquoted cell
    Quoted,         // inside quotes
    QuoteInQuoted,  // a quote inside quotes: doubled or closing, as the next character says
    Closed,         // past the closing quote, where only the cell's end may come
};

// The state after one more character of the cell, one that does not end it.
constexpr TCsvCell NextCsvCell(TCsvCell cell, char c) {
    switch (cell) {
        case TCsvCell::Start:
            return c == kCsvQuote ? TCsvCell::Quoted : TCsvCell::Plain;
        case TCsvCell::Quoted:
            return c == kCsvQuote ? TCsvCell::QuoteInQuoted : TCsvCell::Quoted;
        case TCsvCell::QuoteInQuoted:
            return c == kCsvQuote ? TCsvCell::Quoted : TCsvCell::Closed;
        case TCsvCell::Plain:
        case TCsvCell::Closed:
            break;
    }
    return cell;
}

// What a table of one column is written with: its header has no separator.
inline constexpr char kOneColumnSeparator = ';';

// The separator the user named: by its name or by the character itself.
std::optional<char> CsvSeparatorNamed(std::string_view typed);

// The option that names the separator, as it is typed in a shell or the
// Windows command line: --sep ";" (quoted, since a bare ";" ends a command),
// --sep tab.
std::string CsvSeparatorOption(const TCsvSeparator& separator);

// One word for each separator, in their order, as `word` makes it.
std::vector<std::string> CsvSeparatorWords(std::string (*word)(const TCsvSeparator& separator));

}  // namespace cli
