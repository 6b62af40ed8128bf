// The check's reading of a text for tags the game would show as text: the
// working text for letters after "|" that make no tag, the finished line for
// broken colour tags; and the window's list generated with the check.
#include "descr/description_check.h"

#include "descr/check/problem_texts.h"
#include "descr/check/tag_checks.h"
#include "descr/check/turn_check.h"
#include "descr/game_markup.h"
#include "descr/generation.h"
#include "descr/shared/utf8.h"

namespace descr {

void CheckColourTags(std::string_view line, std::vector<TDescrProblem>& problems) {
    std::size_t counted = 0;     // bytes whose characters are in `characters`
    std::size_t characters = 0;  // characters before `counted`
    for (std::size_t at = line.find('|'); at != std::string_view::npos; at = line.find('|', at + 1)) {
        if (TagAt(line, at) != TMarkupTag::BrokenColour) continue;
        characters += CountCharacters(line.substr(counted, at - counted));
        counted = at;
        problems.push_back(BrokenColourTagProblem(line, at, characters + 1));
    }
}

void CheckTagLetters(std::string_view text, std::vector<TDescrProblem>& problems) {
    std::size_t counted = 0;
    std::size_t characters = 0;
    for (std::size_t at = text.find('|'); at != std::string_view::npos; at = text.find('|', at + 1)) {
        if (!LetterAt(text, at + 1)) continue;
        const std::size_t length = ReadUtf8Sequence(text, at + 1).Length;
        const std::string_view letter = text.substr(at + 1, length);
        if (length == 1 && std::string_view("cCrRnN").find(letter[0]) != std::string_view::npos) continue;
        characters += CountCharacters(text.substr(counted, at - counted));
        counted = at;
        problems.push_back(UnknownTagProblem(text, at, characters + 1, letter));
    }
}

TCheckedDescription GenerateCheckedDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                               TDescrOptions options) {
    const std::vector<TVariable> entries = variables.Split();
    return Generate({lines, entries, {}, {options, true, false}});
}

}  // namespace descr
