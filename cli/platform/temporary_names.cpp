// Making and recognising the temporary files' names.
#include "cli/platform/temporary_names.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "descr/shared/utf8.h"

namespace cli {

namespace {

constexpr std::string_view kMark = ".lorvane-";
constexpr std::string_view kEnding = ".tmp";
// Room left of 255 bytes for the dot, the mark, a process number and the ending.
constexpr std::size_t kNameBytes = 255 - 1 - kMark.size() - 10 - kEnding.size();

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

// The name, cut to kNameBytes at the start of a character.
std::string_view ShortName(std::string_view name) {
    if (name.size() <= kNameBytes) return name;
    return name.substr(0, descr::Utf8CutBefore(name, kNameBytes));
}

}  // namespace

TPathParts SplitPath(std::string_view path) {
    std::size_t cut = path.size();
    while (cut > 0 && !IsSeparator(path[cut - 1])) --cut;
    return {std::string(path.substr(0, cut)), std::string(path.substr(cut))};
}

std::string TemporaryNamePrefix(std::string_view name) {
    std::string prefix(1, '.');
    prefix.append(ShortName(name)).append(kMark);
    return prefix;
}

std::string TemporaryName(std::string_view name, unsigned long process) {
    std::string temporary = TemporaryNamePrefix(name);
    temporary.append(std::to_string(process)).append(kEnding);
    return temporary;
}

std::optional<unsigned long> TemporaryNameProcess(std::string_view entry, std::string_view name) {
    const std::string prefix = TemporaryNamePrefix(name);
    if (!entry.starts_with(prefix) || !entry.ends_with(kEnding)) return std::nullopt;
    const std::string_view digits = entry.substr(prefix.size(), entry.size() - prefix.size() - kEnding.size());
    if (digits.empty() || digits.size() > 10 || digits[0] == '0') return std::nullopt;
    unsigned long long process = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (process > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    // The name must be the one that process would have made, byte for byte.
    if (TemporaryName(name, static_cast<unsigned long>(process)) != entry) return std::nullopt;
    return static_cast<unsigned long>(process);
}

}  // namespace cli
