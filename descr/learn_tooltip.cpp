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

// Each line written out, once or once a level; the message that stopped it
// when an entry grew it past the limit.
std::string_view WriteLearnLines(std::span<const std::string_view> lines,
                                 std::span<const std::vector<TVariable>> levels,
                                 std::span<const std::string_view> levelNames, std::vector<std::string>& written) {
    const TDescrOptions plain{false, false};
    std::size_t size = 0;
    for (const std::string_view line : lines) {
        const std::span<const std::string_view> one(&line, 1);
        const std::size_t copies = HoldsAny(line, levelNames) ? levels.size() : 1;
        std::string& text = written.emplace_back();
        for (std::size_t level = 0; level < copies; ++level) {
            TDescrResult copy = GenerateDescription(one, levels[level], plain);
            if (!copy.Ok()) return copy.Error;
            if (level > 0) text += "|n";
            text += copy.Text;
        }
        size += text.size() + 2;
        if (size > kMaxDescrSize) return kMsgDescrTooLong;
    }
    return {};
}

}  // namespace

TDescrResult GenerateLearnTooltip(std::span<const std::string_view> lines,
                                  std::span<const std::vector<TVariable>> levels,
                                  std::span<const std::string_view> levelNames, TDescrOptions options,
                                  bool measureSaving) {
    return GenerateCheckedLearnTooltip(lines, levels, levelNames, {options, false, measureSaving}).Result;
}

TCheckedDescription GenerateCheckedLearnTooltip(std::span<const std::string_view> lines,
                                                std::span<const std::vector<TVariable>> levels,
                                                std::span<const std::string_view> levelNames,
                                                const TGenerationSettings& settings) {
    if (levels.empty()) return Generate({lines, {}, {}, settings});
    std::vector<std::string> written;
    if (const std::string_view error = WriteLearnLines(lines, levels, levelNames, written); !error.empty())
        return {{{}, error}, {}};
    // The written lines are checked as a description's own text is: the
    // entries are applied already, so only the text's own mistakes remain.
    const std::vector<std::string_view> joined(written.begin(), written.end());
    return Generate({joined, {}, {}, settings});
}

}  // namespace descr
