// Generating a description with the check: the entries watched while they
// are applied, the working text read for letters after "|" that make no tag,
// the finished line for broken colour tags.
#include "descr/description_check.h"

#include "descr/generation.h"

#include <utility>

#include "descr/check/entry_watch.h"
#include "descr/check/problem_texts.h"
#include "descr/check/turn_check.h"
#include "descr/game_markup.h"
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

namespace {

// With no origins, the entries are the window's list.
TCheckedDescription GenerateChecked(std::span<const std::string_view> lines, std::span<const TVariable> entries,
                                    std::vector<TEntryOrigin> origins, TDescrOptions options, bool measureSaving) {
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const TVariable& entry : entries) names.push_back(entry.Name);
    const TVariableCheck check(std::move(names), std::move(origins));

    TCheckedDescription checked;
    std::vector<unsigned char> found(entries.size(), 0);
    TEntryWatch watch(check, {entries, {}, {}}, found, &checked.Problems);
    checked.Result = GenerateWatchedDescription(lines, entries, options, measureSaving, watch);
    if (!checked.Result.Ok()) {
        checked.Problems.clear();
        return checked;
    }
    check.AppendUnused(found, false, checked.Problems);
    CheckColourTags(checked.Result.Text, checked.Problems);
    return checked;
}

}  // namespace

TCheckedDescription Generate(const TDescrRequest& request) {
    const TGenerationSettings& settings = request.Settings;
    if (!settings.Check) {
        return {GenerateDescription(request.Lines, request.Entries, settings.Options, settings.MeasureSaving), {}};
    }
    std::vector<TEntryOrigin> origins(request.Origins.begin(), request.Origins.end());
    if (!origins.empty()) origins.resize(request.Entries.size());
    return GenerateChecked(request.Lines, request.Entries, std::move(origins), settings.Options,
                           settings.MeasureSaving);
}

TCheckedDescription GenerateCheckedDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                               TDescrOptions options) {
    const std::vector<TVariable> entries = variables.Split();
    return Generate({lines, entries, {}, {options, true, false}});
}

}  // namespace descr
