// Places for messages, and lines and characters of a place in a text.
#include "descr/shared/text_place.h"

#include "descr/shared/counts.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

namespace descr {

TMessagePlace& TMessagePlace::File(std::string_view shown) {
    file_ = shown;
    return *this;
}

TMessagePlace& TMessagePlace::Argument(std::size_t number) {
    argument_ = number;
    return *this;
}

TMessagePlace& TMessagePlace::Line(std::uint64_t line) {
    line_ = line;
    return *this;
}

TMessagePlace& TMessagePlace::Column(std::size_t column, std::optional<std::string_view> name) {
    column_ = column;
    columnName_ = name;
    return *this;
}

TMessagePlace& TMessagePlace::Character(std::size_t character) {
    character_ = character;
    return *this;
}

TMessagePlace& TMessagePlace::Part(std::size_t part, std::size_t of) {
    part_ = part;
    partsOf_ = of;
    return *this;
}

std::string TMessagePlace::Words() const {
    std::string words;
    auto add = [&words](std::string_view noun, std::uint64_t number) {
        if (!words.empty()) words += ", ";
        words.append(noun).append(" ").append(GroupedNumber(number));
    };
    if (file_) words.append(*file_);
    if (argument_) add("аргумент", *argument_);
    if (line_) add("строка", *line_);
    if (column_) {
        add("столбец", *column_);
        if (columnName_) words.append(" ").append(Quoted(*columnName_));
    }
    if (character_) add("символ", *character_);
    if (part_) {
        add("часть", *part_);
        words.append(" из ").append(GroupedNumber(partsOf_));
    }
    return words;
}

std::string TMessagePlace::BothSources(std::string_view first, const TMessagePlace& tableColumn) {
    const std::string column = tableColumn.Words() + " таблицы";
    return first.empty() ? column : std::string(first) + "; " + column;
}

TTextPlace LocateInText(std::string_view text, std::size_t offset) {
    TTextPlace place;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) {
            ++place.Line;
            lineStart = i + 1;
        }
    }
    place.Character = CountCharacters(text.substr(lineStart, offset - lineStart)) + 1;
    return place;
}

}  // namespace descr
