// Checking, making and splitting variable entries.
#include "descr/variable_entry.h"

namespace descr {

std::optional<std::string_view> CheckVariable(std::string_view name, std::string_view value) {
    if (!name.empty() && !value.empty()) return std::nullopt;
    if (name.empty() && !value.empty()) return kMsgNameEmpty;
    if (!name.empty() && value.empty()) return kMsgValueEmpty;
    return kMsgNameAndValueEmpty;
}

std::string MakeVariableEntry(std::string_view name, std::string_view value) {
    std::string entry;
    entry.reserve(name.size() + 1 + value.size());
    entry.append(name).append(1, '=').append(value);
    return entry;
}

TVariable SplitVariableEntry(std::string_view entry) {
    const auto eq = entry.find('=');
    if (eq == std::string_view::npos) return {std::string_view{}, entry};
    return {entry.substr(0, eq), entry.substr(eq + 1)};
}

}  // namespace descr
