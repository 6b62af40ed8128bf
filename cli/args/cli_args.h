// The command line of lorvane-cli: what the user asked for, read from the
// arguments; a wrong command line is a TUsageError.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/decoding/input_decoding.h"
#include "cli/decoding/output_encoding.h"
#include "descr/description_generator.h"
#include "descr/level_rows.h"

namespace cli {

// One -v entry or one --vars file, in command-line order.
struct TEntryArgument {
    bool FromFile = false;
    std::string Text;                // the entry, or the file's name
    std::size_t ArgumentNumber = 0;  // from 1, as the shell counts them
};

struct TCliArgs {
    bool Help = false;
    bool Version = false;
    std::string InputFile = "-";  // one description; "-" is standard input
    std::optional<std::string> TableFile;
    std::optional<std::string> MapStringsFile;  // a map's string table, war3map.wts
    // In a map's string table: the look-alike swap only in the strings
    // longer than this many bytes.
    std::optional<std::size_t> FitBytes;
    std::vector<TEntryArgument> Entries;
    descr::TDescrOptions Options;
    std::string TextColumn = "text";
    std::vector<std::string> KeyColumns;
    std::optional<char> Separator;
    TDeclaredEncoding Encoding = TDeclaredEncoding::Utf8;
    std::optional<TOutputEncoding> OutputEncoding;  // nothing: chosen by the input
    std::optional<std::string> OutputFile;
    std::optional<std::string> HtmlFile;
    std::optional<std::string> ProblemsFile;  // every problem of the check, as a table
    bool Stats = false;
    std::optional<std::size_t> MaxBytes;
    bool Check = true;    // report the problems the check finds
    bool Strict = false;  // and make them end the run with kExitProblems
    // Ability levels: values holding the separator are series, one part for
    // each level; each level gives its own result.
    bool Levels = false;
    descr::TLevelSettings LevelSettings;
    bool Learn = false;                      // the learn tooltip after the levels
    std::optional<std::string> LearnColumn;  // in a table, the learn tooltip's own text
    std::string LevelColumn = "level";       // in a table, the output column that names the level
};

TCliArgs ParseCliArgs(const std::vector<std::string>& arguments);

}  // namespace cli
