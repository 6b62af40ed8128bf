// Counting the separators of the header row.
#include "cli/table/header_separator.h"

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
        switch (state_) {
            case TState::Plain:
                if (Plain(c)) return true;
                break;
            case TState::Quoted:
                if (c == kCsvQuote) {
                    state_ = TState::QuoteInQuoted;
                } else if ((c == '\r' || c == '\n') && !firstLine_) {
                    firstLine_ = counts_;
                }
                break;
            case TState::QuoteInQuoted:
                if (c == kCsvQuote) {  // a doubled quote inside the cell
                    state_ = TState::Quoted;
                    break;
                }
                state_ = TState::Plain;
                cellStart_ = false;
                if (Plain(c)) return true;
                break;
        }
    }
    return false;
}

// One character outside quotes; true when it ends the row.
bool THeaderSeparator::Plain(char c) {
    if (c == '\r' || c == '\n') return true;
    if (c == kCsvQuote && cellStart_) {
        state_ = TState::Quoted;
        return false;
    }
    cellStart_ = false;
    for (std::size_t i = 0; i < kCsvSeparators.size(); ++i) {
        if (c == kCsvSeparators[i].Byte) {
            ++counts_[i];
            cellStart_ = true;
        }
    }
    return false;
}

std::optional<char> THeaderSeparator::Separator() const {
    const TCounts& counts = state_ == TState::Quoted && firstLine_ ? *firstLine_ : counts_;
    std::size_t best = 0;
    for (std::size_t i = 1; i < counts.size(); ++i) best = counts[i] > counts[best] ? i : best;
    if (counts[best] == 0) return std::nullopt;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i != best && counts[i] == counts[best]) throw TInputError(AmbiguousSeparatorMessage());
    }
    return kCsvSeparators[best].Byte;
}

}  // namespace cli
