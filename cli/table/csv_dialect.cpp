// Looking the separators up by name, and naming them.
#include "cli/table/csv_dialect.h"

namespace cli {

std::optional<char> CsvSeparatorNamed(std::string_view typed) {
    for (const TCsvSeparator& separator : kCsvSeparators) {
        // A separator is found either by its name or by its one byte typed as it is.
        if (typed == separator.Name || typed == std::string_view(&separator.Byte, 1)) return separator.Byte;
    }
    return std::nullopt;
}

std::string CsvSeparatorOption(const TCsvSeparator& separator) {
    const std::string name(separator.Name);
    // A name of one character is quoted, so that it stands out in the option.
    return "--sep " + (name.size() == 1 ? "\"" + name + "\"" : name);
}

std::vector<std::string> CsvSeparatorWords(std::string (*word)(const TCsvSeparator& separator)) {
    std::vector<std::string> words;
    // One word for each separator, in the order of kCsvSeparators.
    for (const TCsvSeparator& separator : kCsvSeparators) words.push_back(word(separator));
    return words;
}

}  // namespace cli
