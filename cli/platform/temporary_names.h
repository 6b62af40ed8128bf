// The names of the temporary files that output files are written to, beside
// their target: ".<name>.lorvane-<process>.tmp". A later run knows them by
// that name, and removes the ones whose process has ended.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A path cut at its last folder separator: the folder with the separator
// ("" for the current folder) and the file's name.
struct TPathParts {
    std::string Folder;
    std::string Name;
};
TPathParts SplitPath(std::string_view path);

// The temporary file's name for the target `name` written by process `process`.
// A long name is cut (at a whole character) so that the temporary one still
// fits the file systems' limit of 255.
std::string TemporaryName(std::string_view name, unsigned long process);

// What every temporary name for `name` starts with, whatever the process.
std::string TemporaryNamePrefix(std::string_view name);

// The process whose temporary file for `name` this is, when `entry` is
// exactly such a name; nothing for any other name.
std::optional<unsigned long> TemporaryNameProcess(std::string_view entry, std::string_view name);

}  // namespace cli
