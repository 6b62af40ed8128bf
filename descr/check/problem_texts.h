// The Russian wording of each problem the check reports: what is wrong,
// where, and what to do. One place for every front end: the window's hint,
// lorvane-cli's messages and its preview page all show these texts.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "descr/description_check.h"

namespace descr {

// A variable as the problems name it: its name and where it came from.
struct TNamedEntry {
    std::string_view Name;
    const TEntryOrigin& Origin;
};

// `tag` ("|c" or "|C") at byte `at` of the line, its `character`-th character.
TDescrProblem BrokenColourTagProblem(std::string_view line, std::size_t at, std::size_t character);
// `cutter`, applied first, cuts `cut`'s name, turning it into `becomes`
// (shown when given and short).
TDescrProblem CutEntryProblem(const TNamedEntry& cutter, const TNamedEntry& cut,
                              const std::optional<std::string>& becomes);
// A column's name left in a result, worded once for the column, which a
// table may report in thousands of rows: only the place and the text around
// it differ from row to row.
class TNameLeftWording {
public:
    explicit TNameLeftWording(const TNamedEntry& column);
    // The name at byte `at` of the text, its `character`-th character.
    TDescrProblem At(std::string_view text, std::size_t at, std::size_t character) const;

private:
    std::size_t nameSize_;
    std::string said_;    // what is wrong, up to the text around the name
    std::string advice_;  // what to do
    std::string subject_;
};
// `inTable`: the entry replaced nothing in any row of a table.
TDescrProblem UnusedEntryProblem(const TNamedEntry& entry, bool inTable);
TDescrProblem UnusedColumnProblem(const TNamedEntry& column);
// "|" and the letter `letter` (its UTF-8 bytes) at byte `at` of the text, its
// `character`-th character.
TDescrProblem UnknownTagProblem(std::string_view text, std::size_t at, std::size_t character, std::string_view letter);
// The entry's name, at byte `at` of the text, takes part of the tag at byte
// `tagAt`, `tagSize` bytes long.
TDescrProblem EatenTagProblem(const TNamedEntry& entry, std::string_view text, std::size_t at, std::size_t tagAt,
                              std::size_t tagSize);
// The entry's name was replaced inside `places` words, the first `word`.
TDescrProblem NameInsideWordProblem(const TNamedEntry& entry, std::size_t places, std::string_view word);
// `repeat` has the name of `first`, applied before it, and replaced nothing.
TDescrProblem RepeatedNameProblem(const TNamedEntry& repeat, const TNamedEntry& first);

}  // namespace descr
