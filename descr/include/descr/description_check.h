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
    UnknownTag,        // "|" and a letter that starts no tag ("|т" for "|n"): the game shows it as text
    EatenTag,          // an entry's name, where it is replaced, takes part of a tag ("n" in "|n")
    NameInsideWord,    // an entry's name replaced inside a word ("урон" in "урона")
    RepeatedName,      // an entry with an earlier entry's name, which replaced it first
};

struct TDescrProblem {
    TProblemKind Kind;
    std::string Text;  // in Russian: what is wrong, where, and what to do
    // What the mistake is about, the same in every row of a table where it
    // recurs and different between mistakes: the kind and the entries or
    // columns involved, by name and place, never a row's values. Empty for a
    // mistake in a row's own text (a broken tag), which is that row's alone.
    std::string Subject = {};
};

inline constexpr TNounForms kProblemNoun = {"замечание", "замечания", "замечаний"};

// Where a variable came from, as the problems that name it say:
// «DMG» (аргумент 3), «$урон» (столбец 4), «hp» (строка 2 списка).
struct TEntryOrigin {
    std::string Place;
    // An entry given for this text alone (an argument of -v) is worth a word
    // when it replaces nothing. Entries shared by many texts (a file of
    // entries, the window's list) often have nothing to replace in one of
    // them, which is no mistake.
    bool ReportUnused = false;
    // A table column: its name left in a row whose cell is empty is a
    // mistake, and so is a name that occurs in no row.
    bool Column = false;
};

// Appends a problem for each "|c" or "|C" in the finished line that is not
// followed by eight hex digits, with its place (the character, counted from
// 1) and the text around it.
void CheckColourTags(std::string_view line, std::vector<TDescrProblem>& problems);
// Appends a problem for each "|" followed by a letter other than c, C, r, R,
// n and N, read in the working text before the look-alike swap (which could
// turn a Cyrillic "|с" into a working "|c" and hide the slip). Returns
// whether the finished line may hold a broken colour tag: where not,
// CheckColourTags would find none there, and a table's rows skip it.
bool CheckTagLetters(std::string_view text, std::vector<TDescrProblem>& problems);

struct TCheckedDescription {
    TDescrResult Result;
    // The entries' problems in list order (one cutting another's name, one
    // replacing nothing), then the line's in the order of the line; none
    // when the generation failed.
    std::vector<TDescrProblem> Problems;
};

// The window's list generated with the check (Generate, generation.h): its
// entries named by their row in it, never reported unused.
TCheckedDescription GenerateCheckedDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                               TDescrOptions options);

}  // namespace descr
