// Counting the separators of the header row.
#include "cli/table/header_separator.h"

#include <algorithm>

#include "cli/cli_errors.h"
#include "cli/report/wording.h"

namespace cli {

namespace {

std::string AmbiguousSeparatorMessage() {
    const auto spoken = CsvSeparatorWords([](const TCsvSeparator& separator) { return std::string(separator.Spoken); });
    const auto given =
        CsvSeparatorWords([](const TCsvSeparator& separator) { return "--sep " + std::string(separator.Name); });
    return "По строке заголовка не понять, какой разделитель у таблицы: " + JoinChoices(spoken, ", ", " или ") +
           ". Укажите его: " + JoinChoices(given, "  ", "  или  ") + ".";
}

}  // namespace

bool THeaderSeparator::Feed(std::string_view more) {
    for (const char c : more) {
        if (cell_ != TCsvCell::Quoted) {
            if (c == '\r' || c == '\n') return true;
            const auto separator = std::find_if(kCsvSeparators.begin(), kCsvSeparators.end(),
                                                [c](const TCsvSeparator& candidate) { return candidate.Byte == c; });
            if (separator != kCsvSeparators.end()) {
                ++counts_[static_cast<std::size_t>(separator - kCsvSeparators.begin())];
                cell_ = TCsvCell::Start;
                continue;
            }
        }
        cell_ = NextCsvCell(cell_, c);
        if (cell_ == TCsvCell::Quoted && (c == '\r' || c == '\n') && !firstLine_) firstLine_ = counts_;
    }
    return false;
}

std::optional<char> THeaderSeparator::Separator() const {
    const TCounts& counts = cell_ == TCsvCell::Quoted && firstLine_ ? *firstLine_ : counts_;
    std::size_t best = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) best = counts[i] > counts[best] ? i : best;
    if (counts[best] == 0) return std::nullopt;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i != best && counts[i] == counts[best]) throw TInputError(AmbiguousSeparatorMessage());
    }
    return kCsvSeparators[best].Byte;
}

}  // namespace cli
