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
