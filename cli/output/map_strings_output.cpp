// Splicing the results into the string table's own text.
#include "cli/output/map_strings_output.h"

#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"

namespace cli {

std::string TMapStringsOutput::Start() const {
    return std::string(table_.Encoding.Start());
}

std::string TMapStringsOutput::End() const {
    const std::size_t from = table_.Strings.empty() ? 0 : table_.Strings.back().Text.End;
    std::string end;
    AppendEncoded(end, std::string_view(table_.Content).substr(from), Encoding());
    return end;
}

std::string_view TMapStringsOutput::Before(const TRowBlock& rows, std::size_t row) const {
    const std::size_t index = rows.RowNumber(row) - 1;
    const std::size_t from = index == 0 ? 0 : table_.Strings[index - 1].Text.End;
    return std::string_view(table_.Content).substr(from, table_.Strings[index].Text.Begin - from);
}

std::string TMapStringsOutput::WhyUnwritable(const TRowBlock&, std::size_t,
                                             std::span<const descr::TRowResult> results, bool) const {
    for (const descr::TRowResult& result : results) {
        const std::string_view text = result.Made->Text;
        if (const auto bad = FindUnencodable(text, Encoding())) {
            const std::size_t character = descr::CountCharacters(text.substr(0, bad->Offset)) + 1;
            return "результат, " + descr::TMessagePlace().Character(character).Words() + ": " +
                   UnencodableMessage(bad->CodePoint) + " Строка записана, как была.";
        }
    }
    return {};
}

std::size_t TMapStringsOutput::RowBytes(const TRowBlock& rows, std::size_t row, std::string_view result) const {
    return Before(rows, row).size() + result.size();
}

void TMapStringsOutput::WriteRow(const TWritePiece& write, const TRowBlock& rows, std::size_t row, std::string_view,
                                 std::string_view result, bool ok) const {
    write(Before(rows, row));
    write(ok ? result : table_.Text(table_.Strings[rows.RowNumber(row) - 1]));
}

}  // namespace cli
