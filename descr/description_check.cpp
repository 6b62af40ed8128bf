// Finding the mistakes in a generated description.
#include "descr/description_check.h"

#include <utility>

#include "descr/game_markup.h"
#include "descr/shared/utf8.h"

namespace descr {

namespace {

// Characters shown on either side of a place in a problem's text.
constexpr std::size_t kContextCharacters = 12;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character `count` characters before (or after) `at` begins, or
// the line's start (or end).
std::size_t CharactersBack(std::string_view line, std::size_t at, std::size_t count) {
    while (at > 0 && count > 0) {
        --at;
        if (!IsContinuationByte(line[at])) --count;
    }
    return at;
}

std::size_t CharactersOn(std::string_view line, std::size_t at, std::size_t count) {
    while (at < line.size() && count > 0) {
        ++at;
        while (at < line.size() && IsContinuationByte(line[at])) ++at;
        --count;
    }
    return at;
}

// «…урона |cff00Огонь…»: the text around the place, "…" where it is cut.
std::string Surroundings(std::string_view line, std::size_t at, std::size_t length) {
    const std::size_t from = CharactersBack(line, at, kContextCharacters);
    const std::size_t to = CharactersOn(line, at + length, kContextCharacters);
    std::string shown = "«";
    if (from > 0) shown += "…";
    shown.append(line.substr(from, to - from));
    if (to < line.size()) shown += "…";
    shown += "»";
    return shown;
}

}  // namespace

void CheckColourTags(std::string_view line, std::vector<TDescrProblem>& problems) {
    std::size_t counted = 0;     // bytes whose characters are in `characters`
    std::size_t characters = 0;  // characters before `counted`
    for (std::size_t at = line.find('|'); at != std::string_view::npos; at = line.find('|', at + 1)) {
        if (TagAt(line, at) != TMarkupTag::BrokenColour) continue;
        characters += CountCharacters(line.substr(counted, at - counted));
        counted = at;
        std::string text = "символ " + std::to_string(characters + 1) + ": за «" + std::string(line.substr(at, 2)) +
                           "» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: " +
                           Surroundings(line, at, 2) + ".";
        problems.push_back({TProblemKind::BrokenColourTag, std::move(text)});
    }
}

TCheckedDescription GenerateCheckedDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                               TDescrOptions options) {
    TCheckedDescription checked{GenerateDescription(lines, variables, options), {}};
    if (checked.Result.Ok()) CheckColourTags(checked.Result.Text, checked.Problems);
    return checked;
}

}  // namespace descr
