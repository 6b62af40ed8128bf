// The CSV reader: separator from the header, cells and rows, checks.
#include "cli/table/table_reader.h"

#include <array>
#include <cstring>

#include "cli/cli_errors.h"
#include "cli/report/wording.h"
#include "cli/table/csv_dialect.h"
#include "cli/table/table_columns.h"
#include "descr/shared/utf8.h"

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

TTableReader::TTableReader(TTextDecoder& text, std::optional<char> separator) : text_(text) {
    Refill();
    if (separator) {
        separator_ = static_cast<unsigned char>(*separator);
    } else {
        FindSeparator();
    }
    special_['\r'] = special_['\n'] = true;
    if (separator_ >= 0) special_[static_cast<std::size_t>(separator_)] = true;

    TRowBlock header;
    header.Clear(1);
    TRecord record;
    while ((record = ParseRecord(header)) == TRecord::NeedMore) Refill();
    if (record == TRecord::End) throw TInputError("Таблица пуста: в ней нет даже строки заголовка.");
    for (std::size_t i = 0; i < header.CellCount(0); ++i) header_.emplace_back(header.Cell(0, i));
    row_ = 2;
    // The row just read ended with its line break, or with the end of the file.
    const std::string_view ending = std::string_view(buffer_).substr(0, pos_);
    if (ending.ends_with("\r\n")) {
        lineEnd_ = "\r\n";
    } else if (ending.ends_with("\n")) {
        lineEnd_ = "\n";
    } else if (ending.ends_with("\r")) {
        lineEnd_ = "\r";
    }
}

void TTableReader::Refill() {
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t had = buffer_.size();
    while (!ended_ && buffer_.size() == had) ended_ = !text_.ReadMore(buffer_);
}

// The most frequent of the separators outside quotes in the first row.
void TTableReader::FindSeparator() {
    for (;;) {
        std::array<std::size_t, kCsvSeparators.size()> counts{};
        bool quoted = false;
        bool complete = false;
        for (const char c : buffer_) {
            if (c == kCsvQuote) {
                quoted = !quoted;
            } else if (!quoted) {
                if (c == '\r' || c == '\n') {
                    complete = true;
                    break;
                }
                for (std::size_t i = 0; i < counts.size(); ++i) counts[i] += c == kCsvSeparators[i].Byte;
            }
        }
        if (!complete && !ended_) {
            const std::size_t had = buffer_.size();
            pos_ = 0;
            Refill();
            if (buffer_.size() > had) continue;
        }
        std::size_t best = 0;
        for (std::size_t i = 1; i < counts.size(); ++i) best = counts[i] > counts[best] ? i : best;
        if (counts[best] == 0) return;  // one column
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (i != best && counts[i] == counts[best]) throw TInputError(AmbiguousSeparatorMessage());
        }
        separator_ = static_cast<unsigned char>(kCsvSeparators[best].Byte);
        return;
    }
}

bool TTableReader::ReadRows(TRowBlock& block, std::size_t maxBytes, std::size_t maxRows) {
    block.Clear(row_);
    while (block.RowCount() < maxRows && block.ByteSize() < maxBytes) {
        const TRecord record = ParseRecord(block);
        if (record == TRecord::End) break;
        if (record == TRecord::NeedMore) {
            Refill();
            continue;
        }
        ++row_;
    }
    return block.RowCount() > 0;
}

// One row from the buffer. When the buffer ends before the row does (and the
// file goes on), the row is taken back and NeedMore asks for more text.
TTableReader::TRecord TTableReader::ParseRecord(TRowBlock& block) {
    const std::size_t n = buffer_.size();
    if (pos_ == n && ended_) return TRecord::End;
    const auto mark = block.Mark();
    const char* b = buffer_.data();
    std::size_t p = pos_;
    auto needMore = [&] {
        block.RollBack(mark);
        return TRecord::NeedMore;
    };
    for (;;) {
        if (p < n && b[p] == kCsvQuote) {
            if (!ParseQuotedCell(block, p)) return needMore();
        } else {
            const std::size_t start = p;
            while (p < n && !special_[static_cast<unsigned char>(b[p])]) ++p;
            if (p == n && !ended_) return needMore();
            block.Append(std::string_view(b + start, p - start));
        }
        EndCell(block);
        if (p == n) break;  // the file ends the row
        if (static_cast<int>(static_cast<unsigned char>(b[p])) == separator_) {
            ++p;
            if (p == n && !ended_) return needMore();
            continue;
        }
        if (b[p] == '\r') {
            if (p + 1 == n && !ended_) return needMore();
            p += (p + 1 < n && b[p + 1] == '\n') ? 2 : 1;
        } else {
            ++p;  // '\n'
        }
        break;
    }
    block.EndRow();
    pos_ = p;
    return TRecord::Complete;
}

// A cell in quotes, `p` at its opening quote; afterwards `p` is just past the
// closing quote, where a separator, a line break or the end must follow.
// False when the buffer ends first and the file goes on.
bool TTableReader::ParseQuotedCell(TRowBlock& block, std::size_t& p) {
    const std::size_t n = buffer_.size();
    const char* b = buffer_.data();
    const std::size_t column = block.CellsInOpenRow() + 1;
    ++p;
    for (;;) {
        const void* quote = std::memchr(b + p, kCsvQuote, n - p);
        if (quote == nullptr) {
            if (!ended_) return false;
            FailAt(column, "кавычка в начале ячейки не закрыта до конца файла.");
        }
        const auto at = static_cast<std::size_t>(static_cast<const char*>(quote) - b);
        block.Append(std::string_view(b + p, at - p));
        p = at + 1;
        if (p == n && !ended_) return false;
        if (p < n && b[p] == kCsvQuote) {
            block.Append(kCsvQuote);
            ++p;
            continue;
        }
        break;
    }
    if (p < n && !special_[static_cast<unsigned char>(b[p])]) {
        FailAt(column, "после закрывающей кавычки ячейки должен идти разделитель или конец строки.");
    }
    return true;
}

// The header is checked here; the rows' cells are checked by the workers,
// a whole batch at a time (TRowBlock::FindMalformedCell).
void TTableReader::EndCell(TRowBlock& block) {
    if (row_ == 1) {
        const std::string_view cell = block.OpenCell();
        if (const auto fault = text_.FindFault(cell)) {
            FailAt(block.CellsInOpenRow() + 1,
                   "символ " + std::to_string(descr::CountCharacters(cell.substr(0, fault->Offset)) + 1) + ": " +
                       fault->Message);
        }
    }
    block.EndCell();
}

void TTableReader::FailAt(std::size_t column, const std::string& problem) const {
    throw TInputError(CellPlace(row_, column, header_) + ": " + problem);
}

}  // namespace cli
