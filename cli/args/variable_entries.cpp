// Gathering and checking the entries of -v and --vars.
#include "cli/args/variable_entries.h"

#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/report/wording.h"
#include "descr/descr_lines.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"
#include "descr/variable_entry.h"

namespace cli {

std::optional<std::string_view> CheckEntry(std::string_view entry) {
    if (entry.find('=') == std::string_view::npos) return descr::CheckVariable(entry, {});
    const auto [name, value] = descr::SplitVariableEntry(entry);
    return descr::CheckVariable(name, value);
}

TCollectedEntries CollectEntries(const std::vector<TEntryArgument>& arguments, TDeclaredEncoding encoding) {
    TCollectedEntries entries;
    std::string problems;
    auto take = [&](std::string_view entry, const std::string& place, descr::TEntryOrigin origin) {
        if (const auto refusal = CheckEntry(entry)) {
            problems += place + ": " + std::string(*refusal) + "\n";
        } else {
            entries.List.Add(std::string(entry));
            entries.Origins.push_back(std::move(origin));
        }
    };
    for (const auto& argument : arguments) {
        if (!argument.FromFile) {
            const std::string number = descr::TMessagePlace().Argument(argument.ArgumentNumber).Words();
            const std::string place = number + " " + descr::Quoted(argument.Text);
            if (descr::FindInvalidUtf8(argument.Text) != std::string_view::npos) {
                problems += place + ": запись не в кодировке UTF-8.\n";
            } else {
                take(argument.Text, place, {number, true, false});
            }
            continue;
        }
        const auto source = OpenInput(argument.Text);
        const std::string text = ReadWholeText(*source, encoding, DisplayName(argument.Text));
        const auto lines = descr::SplitDescrText(text);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            const std::string place = descr::TMessagePlace().File(DisplayName(argument.Text)).Line(i + 1).Words();
            take(lines[i], place, {place, false, false});
        }
    }
    if (!problems.empty()) {
        problems.pop_back();
        throw TInputError(problems);
    }
    return entries;
}

}  // namespace cli
