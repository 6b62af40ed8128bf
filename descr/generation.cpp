// The door into the generator: a description, or the learn tooltip of an
// ability with levels, generated with the check when asked for (the entries
// watched while they are applied, the working text and the finished line
// read for tags the game would show as text), or without it through the
// generator's plain steps.
#include "descr/generation.h"

#include <utility>
#include <vector>

#include "descr/check/entry_watch.h"
#include "descr/check/tag_checks.h"
#include "descr/generate_description.h"

namespace descr {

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

}  // namespace descr
