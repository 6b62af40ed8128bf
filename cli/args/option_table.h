// The options of lorvane-cli, one row each: the parser, --help and the usage
// reminder are all made from this table, so that an option is added in one
// place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args/cli_args.h"

namespace cli {

// Where --help lists an option.
enum class THelpSection { None, Variables, Description, Levels, Table, MapStrings, Check, InputOutput };

// What the options set: the arguments, and the settings that take effect
// only once the whole command line is read.
struct TOptionTarget {
    TCliArgs Args;
    std::optional<std::string> TextColumn;
    std::optional<TDeclaredEncoding> Encoding;
    std::optional<std::string> LevelColumn;
};

// One use of an option on the command line.
struct TOptionUse {
    std::string_view Name;           // the long name, as messages give it
    std::string Value;               // empty for a flag
    std::size_t ArgumentNumber = 0;  // where the value (or the flag) stands, from 1
};

struct TOption {
    std::string_view Long;  // "--var"
    char Short = 0;         // 'v', or 0 for none
    std::string ValueName;  // "ИМЯ=ЗНАЧЕНИЕ"; empty for a flag
    THelpSection Section = THelpSection::None;
    std::string Help;  // its lines in --help, "\n" between them
    void (*Set)(TOptionTarget& target, TOptionUse use) = nullptr;
};

// Every option, in the order --help lists them.
const std::vector<TOption>& Options();
const TOption* FindLongOption(std::string_view name);
const TOption* FindShortOption(char name);

}  // namespace cli
