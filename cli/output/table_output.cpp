// The output table's header and rows.
#include "cli/output/table_output.h"

#include "cli/cli_errors.h"
#include "cli/report/result_level.h"
#include "descr/shared/text_place.h"
#include "descr/shared/visible_text.h"

namespace cli {

std::string TTableOutput::Start() const {
    for (const std::size_t column : columns_.Output) {
        if (const auto bad = FindUnencodable(columns_.Names[column], Encoding()))
            throw TInputError(CellPlace(1, column + 1, columns_.Names) + ": " + UnencodableMessage(bad->CodePoint));
    }
    std::string header;
    bool first = true;
    for (const std::size_t column : columns_.Output) {
        writer_.AppendCell(header, columns_.Names[column], first);
        first = false;
    }
    if (levelColumn_) {
        writer_.AppendCell(header, *levelColumn_, first);
        first = false;
    }
    writer_.AppendCell(header, "result", first);
    writer_.AppendCell(header, "bytes", false);
    writer_.EndRow(header);
    std::string start(OutputStart(Encoding()));
    AppendEncoded(start, header, Encoding());
    return start;
}

std::string TTableOutput::WhyUnwritable(const TRowBlock& rows, std::size_t row,
                                        std::span<const descr::TRowResult> results, bool levels) const {
    if (Encoding() != TOutputEncoding::Cp1251) return {};
    for (const std::size_t column : columns_.Output) {
        if (const auto bad = FindUnencodable(rows.Cell(row, column), Encoding())) {
            return descr::TMessagePlace().Column(column + 1, descr::VisibleControls(columns_.Names[column])).Words() +
                   ": " + UnencodableMessage(bad->CodePoint);
        }
    }
    for (const descr::TRowResult& result : results) {
        if (const auto bad = FindUnencodable(result.Made->Text, Encoding())) {
            const std::string level = levels ? LevelWords({result.Level}) + ", " : std::string();
            return level + "столбец «result»: " + UnencodableMessage(bad->CodePoint);
        }
    }
    return {};
}

std::size_t TTableOutput::RowBytes(const TRowBlock& rows, std::size_t row, std::string_view result) const {
    std::size_t bytes = result.size();
    for (const std::size_t column : columns_.Output) bytes += rows.Cell(row, column).size();
    return bytes;
}

void TTableOutput::WriteRow(const TWritePiece& write, const TRowBlock& rows, std::size_t row, std::string_view level,
                            std::string_view result, bool ok) const {
    bool first = true;
    for (const std::size_t column : columns_.Output) {
        writer_.WriteCell(write, rows.Cell(row, column), first);
        first = false;
    }
    if (levelColumn_) {
        writer_.WriteCell(write, level, first);
        first = false;
    }
    writer_.WriteCell(write, result, first);
    writer_.WriteCell(write, ok ? std::to_string(result.size()) : "", false);
    write(writer_.LineEnd());
}

}  // namespace cli
