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
// TMessagePlace().Line(3).Column(2, "hp").Character(5).Words(). Every number
// is grouped as sizes are: "строка 1 002".
class TMessagePlace {
public:
    // The file as the program names it ("«defaults.vars»", "стандартный
    // ввод"), first.
    TMessagePlace& File(std::string_view shown);
    TMessagePlace& Argument(std::size_t number);  // "аргумент 3": where on the command line
    TMessagePlace& Line(std::uint64_t line);      // a text's line or a table's row
    // The name is shown when the header gives one for the column.
    TMessagePlace& Column(std::size_t column, std::optional<std::string_view> name = std::nullopt);
    TMessagePlace& Character(std::size_t character);
    TMessagePlace& Part(std::size_t part, std::size_t of);  // "часть 3 из 4": of a level series

    std::string Words() const;
    // One thing from two sources, told apart: an entry of a file of entries
    // whose value a table's column gives, "«defaults.vars», строка 1;
    // столбец 5 таблицы". Either may be empty.
    static std::string BothSources(std::string_view first, const TMessagePlace& tableColumn);

private:
    std::optional<std::string_view> file_;
    std::optional<std::size_t> argument_;
    std::optional<std::uint64_t> line_;
    std::optional<std::size_t> column_;
    std::optional<std::string_view> columnName_;
    std::optional<std::size_t> character_;
    std::optional<std::size_t> part_;
    std::size_t partsOf_ = 0;
};

struct TTextPlace {
    std::size_t Line = 1;
    std::size_t Character = 1;
};

// The place of the byte at `offset`; CR LF, a lone LF and a lone CR each end a line.
TTextPlace LocateInText(std::string_view text, std::size_t offset);

}  // namespace descr
