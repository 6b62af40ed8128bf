// The checks of a finished text's own tags, which every way of generating
// runs on its results: the core's inside, as a front end asks for a checked
// text through Generate or GenerateLearn.
#pragma once

#include "descr/inside_only.h"

#include <string_view>
#include <vector>

#include "descr/description_check.h"

namespace descr {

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

}  // namespace descr
