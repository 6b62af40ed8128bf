// The mistakes the game would show, found while a description is generated:
// reported beside the result, never changing it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "descr/descr_result.h"
#include "descr/description_generator.h"
#include "descr/line_size.h"
#include "descr/variable_list.h"

namespace descr {

enum class TProblemKind {
    BrokenColourTag,   // "|c" or "|C" without eight hex digits: the game shows it as text
    CutEntry,          // an earlier entry replaced part of a later entry's name
    NameLeftInResult,  // a table column's name stays in a row whose cell is empty
    UnusedEntry,       // an entry whose name occurs nowhere
    UnusedColumn,      // a table column whose name occurs in no row
};

struct TDescrProblem {
    TProblemKind Kind;
    std::string Text;  // in Russian: what is wrong, where, and what to do
};

inline constexpr TNounForms kProblemNoun = {"замечание", "замечания", "замечаний"};

// Appends a problem for each "|c" or "|C" in the finished line that is not
// followed by eight hex digits, with its place (the character, counted from
// 1) and the text around it.
void CheckColourTags(std::string_view line, std::vector<TDescrProblem>& problems);

struct TCheckedDescription {
    TDescrResult Result;
    std::vector<TDescrProblem> Problems;  // in the order of the line; none when the generation failed
};

// GenerateDescription, and the problems in what it gives.
TCheckedDescription GenerateCheckedDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                               TDescrOptions options);

}  // namespace descr
