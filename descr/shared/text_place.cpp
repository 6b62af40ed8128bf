// Places for messages, and lines and characters of a place in a text.
#include "descr/shared/text_place.h"

#include "descr/shared/utf8.h"

namespace descr {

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

std::string TMessagePlace::Words() const {
    std::string words;
    auto part = [&words](std::string_view noun, std::uint64_t number) {
        if (!words.empty()) words += ", ";
        words.append(noun).append(" ").append(std::to_string(number));
    };
    if (line_) part("строка", *line_);
    if (column_) {
        part("столбец", *column_);
        if (columnName_) words.append(" «").append(*columnName_).append("»");
    }
    if (character_) part("символ", *character_);
    return words;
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

std::string DescribeTextPlace(std::string_view text, std::size_t offset) {
    const TTextPlace place = LocateInText(text, offset);
    return TMessagePlace().Line(place.Line).Character(place.Character).Words();
}

}  // namespace descr
