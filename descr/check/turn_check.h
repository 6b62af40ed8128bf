// What an entry's name does where it is replaced, read in the working text
// at the entry's turn: whether it takes part of a tag ("n" in "A|nB"), and
// whether it sits inside a word ("урон" in "урона"). Which of the two a name
// can do at all is told by the name alone, so that most names cost no look.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <string_view>

namespace descr {

enum TTurnLook : unsigned char {
    kLookNowhere = 0,
    kLookAtTags = 1,    // the name holds "|" or begins with a byte a tag can hold after its "|"
    kLookBefore = 2,    // the name begins with a letter: a letter before it puts it inside a word
    kLookAfter = 4,     // the name ends with a letter: a letter after it does
};

// What a name needs looked at; kLookNowhere for an empty name.
unsigned char TurnLook(std::string_view name);

struct TTurnFindings {
    static constexpr std::size_t kNone = std::string_view::npos;

    std::size_t EatingAt = kNone;  // the first occurrence that takes part of a tag
    std::size_t TagAt = kNone;     // that tag's "|"
    std::size_t TagSize = 0;
    std::size_t InsideWords = 0;  // occurrences inside a word
    std::size_t WordStart = 0, WordEnd = 0;  // the first such word

    bool Any() const { return EatingAt != kNone || InsideWords > 0; }
};

// Reads each occurrence of `name` in `text` that the replacement would take
// (left to right, none overlapping), as `look` asks; with `firstOnly`, stops
// at the first finding.
TTurnFindings ReadTurn(std::string_view name, unsigned char look, std::string_view text, bool firstOnly);

// Whether the one occurrence [at, end) of a name in `text` takes part of a
// tag or sits inside a word, as `look` asks: what ReadTurn finds, for a pass
// that visits the occurrences itself (a replacement) and needs only a yes.
bool TurnHarms(std::string_view text, std::size_t at, std::size_t end, unsigned char look);

// Whether a letter (Latin, Greek or Cyrillic) begins at byte `at`, or ends
// just before it and is no part of a tag.
bool LetterAt(std::string_view text, std::size_t at);
bool LetterBefore(std::string_view text, std::size_t at);

}  // namespace descr
