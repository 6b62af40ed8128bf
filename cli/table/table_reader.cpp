// The CSV reader: the header row, then rows parsed piece by piece of text,
// each cell appended to the row block as it comes.
#include "cli/table/table_reader.h"

#include <cstring>
#include <optional>
#include <utility>

#include "cli/cli_errors.h"
#include "cli/report/wording.h"
#include "cli/table/header_separator.h"
#include "cli/table/table_columns.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

std::string SizeWords(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    return bytes % kMiB == 0 ? Number(bytes / kMiB) + " МиБ" : Bytes(bytes);
}

}  // namespace

TTableReader::TTableReader(TTextDecoder& text, std::optional<char> separator, std::size_t quotedCellLimit)
    : text_(text), quotedCellLimit_(quotedCellLimit) {
    Refill();
    if (separator) {
        separator_ = static_cast<unsigned char>(*separator);
    } else {
        FindSeparator();
    }
    special_['\r'] = special_['\n'] = true;
    if (separator_ >= 0) special_[static_cast<std::size_t>(separator_)] = true;
    ReadHeader();
}

void TTableReader::Refill() {
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t had = buffer_.size();
    while (!ended_ && buffer_.size() == had) ended_ = !text_.ReadMore(buffer_);
}

// Reads on until the header row has ended (or the text, or the bound of a
// quoted cell: the header is then reported as the reader meets it). The text
// stays in the buffer for the header to be read from its start.
void TTableReader::FindSeparator() {
    THeaderSeparator counter;
    std::size_t scanned = 0;
    while (!counter.Feed(std::string_view(buffer_).substr(scanned))) {
        scanned = buffer_.size();
        if (ended_ || scanned > quotedCellLimit_) break;
        Refill();  // nothing is parsed yet, so nothing leaves the buffer
    }
    if (const auto found = counter.Separator()) separator_ = static_cast<unsigned char>(*found);
}

void TTableReader::ReadHeader() {
    TRowBlock header;
    header.Clear(1);
    TRecord record;
    while ((record = ParseRecord(header)) == TRecord::NeedMore) Refill();
    if (record == TRecord::End) throw TInputError("Таблица пуста: в ней нет даже строки заголовка.");
    CheckHeaderSize(header);
    for (std::size_t i = 0; i < header.CellCount(0); ++i) header_.emplace_back(header.Cell(0, i));
    row_ = 2;
    // The row just read ended with its line break, or with the end of the
    // text (the output then ends its rows in CR LF).
    if (lastEndedInCr_) {
        if (pos_ == buffer_.size() && !ended_) Refill();
        lineEnd_ = pos_ < buffer_.size() && buffer_[pos_] == '\n' ? "\r\n" : "\r";
    } else if (pos_ > 0 && buffer_[pos_ - 1] == '\n') {
        lineEnd_ = "\n";
    }
}

bool TTableReader::ReadRows(TRowBlock& block, std::size_t maxBytes, std::size_t maxRows) {
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
    block.Clear(row_);
    try {
        while (rowOpen_ || (block.RowCount() < maxRows && block.ByteSize() < maxBytes)) {
            const TRecord record = ParseRecord(block);
            if (record == TRecord::End) break;
            if (record == TRecord::NeedMore) {
                Refill();
                continue;
            }
            ++row_;
        }
    } catch (const TInputError&) {
        if (block.RowCount() == 0) throw;
        if (rowOpen_) block.RollBack(rowMark_);  // the faulty row's cells go
        rowOpen_ = false;
        fault_ = std::current_exception();
    }
    return block.RowCount() > 0;
}

// A new row from pos_ on, past the line feed of a CR LF that ended the last
// one; false when the buffer holds no more of the text yet, or the text ended.
bool TTableReader::StartRow(TRowBlock& block) {
    if (lastEndedInCr_ && pos_ < buffer_.size()) {
        if (buffer_[pos_] == '\n') ++pos_;
        lastEndedInCr_ = false;
    }
    if (pos_ == buffer_.size()) return false;
    rowOpen_ = true;
    rowMark_ = block.Mark();
    cell_ = TCsvCell::Start;
    return true;
}

// Reads on in the row being read through the buffer. NeedMore when the
// buffer ends first and the text goes on: all of the buffer is taken, and the
// row goes on from there after a Refill.
TTableReader::TRecord TTableReader::ParseRecord(TRowBlock& block) {
    if (!rowOpen_ && !StartRow(block)) return ended_ ? TRecord::End : TRecord::NeedMore;
    const char* b = buffer_.data();
    const std::size_t n = buffer_.size();
    std::size_t p = pos_;
    auto needMore = [&] {
        pos_ = p;
        return TRecord::NeedMore;
    };
    auto endRow = [&](bool lineBreak) {
        if (lineBreak) {
            lastEndedInCr_ = b[p] == '\r';
            ++p;
        }
        block.EndRow();
        rowOpen_ = false;
        pos_ = p;
        return TRecord::Complete;
    };
    // After a cell: the next one, or the row's end.
    auto cellEnded = [&]() -> std::optional<TRecord> {
        EndCell(block);
        if (p == n) return endRow(false);  // the text ends the row
        if (static_cast<unsigned char>(b[p]) != separator_) return endRow(true);
        ++p;
        cell_ = TCsvCell::Start;
        return std::nullopt;
    };
    for (;;) {
        switch (cell_) {
            case TCsvCell::Start:
                if (p == n && !ended_) return needMore();
                cell_ = p < n ? NextCsvCell(TCsvCell::Start, b[p]) : TCsvCell::Plain;
                if (cell_ == TCsvCell::Quoted) {
                    quotedColumn_ = block.CellsInOpenRow() + 1;
                    ++p;
                }
                break;
            case TCsvCell::Plain: {
                const std::size_t start = p;
                while (p < n && !special_[static_cast<unsigned char>(b[p])]) ++p;
                block.Append(std::string_view(b + start, p - start));
                if (p == n && !ended_) {
                    CheckHeaderSize(block);
                    return needMore();
                }
                if (const auto record = cellEnded()) return *record;
                break;
            }
            case TCsvCell::Quoted: {
                const void* quote = std::memchr(b + p, kCsvQuote, n - p);
                const std::size_t at =
                    quote == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(quote) - b);
                block.Append(std::string_view(b + p, at - p));
                p = at;
                CheckQuotedSize(block);
                if (p == n) {
                    if (!ended_) return needMore();
                    FailAt(quotedColumn_, "кавычка в начале ячейки не закрыта до конца файла.");
                }
                cell_ = NextCsvCell(cell_, b[p++]);
                break;
            }
            case TCsvCell::QuoteInQuoted:
                if (p == n && !ended_) return needMore();
                if (p < n && !special_[static_cast<unsigned char>(b[p])]) {
                    cell_ = NextCsvCell(cell_, b[p]);
                    if (cell_ == TCsvCell::Quoted) {
                        block.Append(kCsvQuote);  // a doubled quote stands for one
                        ++p;
                    }
                    break;
                }
                if (const auto record = cellEnded()) return *record;
                break;
            case TCsvCell::Closed:
                FailAt(quotedColumn_, "после закрывающей кавычки ячейки должен идти разделитель или конец строки.");
        }
    }
}

void TTableReader::CheckQuotedSize(const TRowBlock& block) const {
    if (block.OpenCell().size() <= quotedCellLimit_) return;
    FailAt(quotedColumn_, "кавычка в начале ячейки не закрыта и в первых " + SizeWords(quotedCellLimit_) +
                              " после неё (ячейка в кавычках не может быть длиннее).");
}

// A header row is a list of column names: one this long is not a header.
void TTableReader::CheckHeaderSize(const TRowBlock& block) const {
    if (row_ == 1 && block.ByteSize() > quotedCellLimit_) {
        throw TInputError("Строка заголовка длиннее " + SizeWords(quotedCellLimit_) +
                          ": это не похоже на названия столбцов таблицы.");
    }
}

// The header is checked here; the rows' cells are checked by the workers,
// a whole batch at a time (TRowBlock::FindMalformedCell).
void TTableReader::EndCell(TRowBlock& block) {
    if (row_ == 1) {
        const std::string_view cell = block.OpenCell();
        if (const auto fault = text_.FindFault(cell)) {
            throw TInputError(CellPlace(row_, block.CellsInOpenRow() + 1, header_,
                                        descr::CountCharacters(cell.substr(0, fault->Offset)) + 1) +
                              ": " + fault->Message);
        }
    }
    block.EndCell();
}

void TTableReader::FailAt(std::size_t column, const std::string& problem) const {
    throw TInputError(CellPlace(row_, column, header_) + ": " + problem);
}

}  // namespace cli
