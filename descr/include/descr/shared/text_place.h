// Naming a place for messages, in one shape everywhere: "строка 3, столбец 2
// «hp», символ 5" with the parts that apply. Lines are counted as the
// description box counts them, table rows as a spreadsheet does, columns and
// characters from 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace descr {

// The parts of a place, set as they apply:
// TMessagePlace().Line(3).Column(2, "hp").Character(5).Words().
class TMessagePlace {
public:
    TMessagePlace& Line(std::uint64_t line);  // a text's line or a table's row
    // The name is shown when the header gives one for the column.
    TMessagePlace& Column(std::size_t column, std::optional<std::string_view> name = std::nullopt);
    TMessagePlace& Character(std::size_t character);

    std::string Words() const;

private:
    std::optional<std::uint64_t> line_;
    std::optional<std::size_t> column_;
    std::optional<std::string_view> columnName_;
    std::optional<std::size_t> character_;
};

struct TTextPlace {
    std::size_t Line = 1;
    std::size_t Character = 1;
};

// The place of the byte at `offset`; CR LF, a lone LF and a lone CR each end a line.
TTextPlace LocateInText(std::string_view text, std::size_t offset);

// "строка L, символ C"
std::string DescribeTextPlace(std::string_view text, std::size_t offset);

}  // namespace descr
