// Lines and characters of a place in a text.
#include "cli/decoding/text_place.h"

#include "descr/shared/utf8.h"

namespace cli {

TTextPlace LocateInText(std::string_view text, std::size_t offset) {
    TTextPlace place;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) {
            ++place.Line;
            lineStart = i + 1;
        }
    }
    place.Character = descr::CountCharacters(text.substr(lineStart, offset - lineStart)) + 1;
    return place;
}

std::string DescribeTextPlace(std::string_view text, std::size_t offset) {
    const TTextPlace place = LocateInText(text, offset);
    return "строка " + std::to_string(place.Line) + ", символ " + std::to_string(place.Character);
}

}  // namespace cli
