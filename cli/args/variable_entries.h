// The variable entries given with -v and --vars, checked as the window checks
// a new variable before anything is generated.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cli/args/cli_args.h"
#include "descr/description_check.h"
#include "descr/variable_list.h"

namespace cli {

// The window's message refusing `entry`, or nothing when it is accepted. The
// entry is split at its first "="; one without "=" is a name with no value.
std::optional<std::string_view> CheckEntry(std::string_view entry);

// The entries of -v and --vars in command-line order, and where each came
// from, for the check's problems: an argument of -v is reported when it
// replaces nothing, an entry of a file (shared by many descriptions) is not.
struct TCollectedEntries {
    descr::TVariableList List;
    std::vector<descr::TEntryOrigin> Origins;
};

// All entries in command-line order. Every refused entry is named with its
// place (the argument, or the file and line) in one TInputError.
TCollectedEntries CollectEntries(const std::vector<TEntryArgument>& arguments, TDeclaredEncoding encoding);

}  // namespace cli
