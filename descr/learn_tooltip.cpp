// The learn tooltip, a line at a time, through the generator's own steps.
#include "descr/learn_tooltip.h"

#include <string>

#include "descr/generate_description.h"
#include "descr/generation.h"

namespace descr {

namespace {

bool HoldsAny(std::string_view line, std::span<const std::string_view> names) {
    for (const std::string_view name : names)
        if (!name.empty() && line.find(name) != std::string_view::npos) return true;
    return false;
}

}  // namespace

TDescrResult GenerateLearnTooltip(std::span<const std::string_view> lines,
                                  std::span<const std::vector<TVariable>> levels,
                                  std::span<const std::string_view> levelNames, TDescrOptions options,
                                  bool measureSaving) {
    if (levels.empty()) return GenerateDescription(lines, std::span<const TVariable>{}, options, measureSaving);
    const TDescrOptions plain{false, false};
    std::vector<std::string> written;
    std::size_t size = 0;
    for (const std::string_view line : lines) {
        const std::span<const std::string_view> one(&line, 1);
        const std::size_t copies = HoldsAny(line, levelNames) ? levels.size() : 1;
        std::string& text = written.emplace_back();
        for (std::size_t level = 0; level < copies; ++level) {
            TDescrResult copy = GenerateDescription(one, levels[level], plain);
            if (!copy.Ok()) return copy;
            if (level > 0) text += "|n";
            text += copy.Text;
        }
        size += text.size() + 2;
        if (size > kMaxDescrSize) return {{}, kMsgDescrTooLong};
    }
    const std::vector<std::string_view> joined(written.begin(), written.end());
    return GenerateDescription(joined, std::span<const TVariable>{}, options, measureSaving);
}

// In this file rather than beside Generate, so that a program that only
// generates descriptions (the window) does not carry the learn tooltip.
TCheckedDescription GenerateLearn(const TLearnRequest& request) {
    const TGenerationSettings& settings = request.Settings;
    if (!settings.Check) {
        return {GenerateLearnTooltip(request.Lines, request.Levels, request.LevelNames, settings.Options,
                                     settings.MeasureSaving),
                {}};
    }
    // The check reads the text before the look-alike swap, as in a
    // description: the tooltip is written unswapped, then swapped and checked
    // as a line of its own.
    const TDescrResult written = GenerateLearnTooltip(request.Lines, request.Levels, request.LevelNames,
                                                      {.ReplaceToN = settings.Options.ReplaceToN});
    if (!written.Ok()) return {written, {}};
    const std::string_view line = written.Text;
    return Generate(
        {std::span(&line, 1), {}, {}, {{.ExtendDescr = settings.Options.ExtendDescr}, true, settings.MeasureSaving}});
}

}  // namespace descr
