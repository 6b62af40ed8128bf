// Reading an entry's occurrences at its turn, and the letters around them.
#include "descr/check/turn_check.h"

#include "descr/game_markup.h"
#include "descr/name_search.h"
#include "descr/shared/utf8.h"

namespace descr {

namespace {

bool IsLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    return (c >= 0x386 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F && (c < 0x482 || c > 0x489));
}

bool CanFollowBar(char c) {
    if (c == 'n' || c == 'r' || c == 'R' || c == 'c' || c == 'C') return true;
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::size_t TagSize(TMarkupTag tag) {
    switch (tag) {
        case TMarkupTag::LineBreak:
        case TMarkupTag::ColourEnd:
            return 2;
        case TMarkupTag::Colour:
            return kColourTagSize;
        default:
            return 0;
    }
}

// Finds the first tag that the occurrence [at, end) takes part of, not all of.
bool FindEatenTag(std::string_view text, std::size_t at, std::size_t end, TTurnFindings& found) {
    const std::size_t from = at >= kColourTagSize - 1 ? at - (kColourTagSize - 1) : 0;
    const std::string_view near = text.substr(0, end);
    for (std::size_t bar = near.find('|', from); bar != std::string_view::npos; bar = near.find('|', bar + 1)) {
        const std::size_t size = TagSize(TagAt(text, bar));
        if (size == 0 || bar + size <= at || (bar >= at && bar + size <= end)) continue;
        found.EatingAt = at;
        found.TagAt = bar;
        found.TagSize = size;
        return true;
    }
    return false;
}

// Whether the occurrence [at, end) sits inside a word, as `look` asks.
bool InsideWord(std::string_view text, std::size_t at, std::size_t end, unsigned char look) {
    return ((look & kLookBefore) != 0 && LetterBefore(text, at)) || ((look & kLookAfter) != 0 && LetterAt(text, end));
}

}  // namespace

bool LetterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    const TUtf8Sequence sequence = ReadUtf8Sequence(text, at);
    return sequence.Length > 0 && IsLetter(sequence.CodePoint);
}

bool LetterBefore(std::string_view text, std::size_t at) {
    // The letter of "|n" or "|r", or the last digit of a colour tag, ends a
    // tag, not a word.
    if (at >= 2 && text[at - 2] == '|') return false;
    if (at >= kColourTagSize && text[at - kColourTagSize] == '|' &&
        TagAt(text, at - kColourTagSize) == TMarkupTag::Colour)
        return false;
    std::size_t start = at;
    while (start > 0 && at - start < 4) {
        --start;
        if (!IsUtf8Continuation(text[start])) break;
    }
    if (start == at) return false;
    const TUtf8Sequence sequence = ReadUtf8Sequence(text, start);
    return sequence.Length == at - start && IsLetter(sequence.CodePoint);
}

unsigned char TurnLook(std::string_view name) {
    if (name.empty()) return kLookNowhere;
    unsigned char look = kLookNowhere;
    if (name.find('|') != std::string_view::npos || CanFollowBar(name.front())) look |= kLookAtTags;
    if (LetterAt(name, 0)) look |= kLookBefore;
    if (LetterBefore(name, name.size())) look |= kLookAfter;
    return look;
}

TTurnFindings ReadTurn(std::string_view name, unsigned char look, std::string_view text, bool firstOnly) {
    TTurnFindings found;
    if (look == kLookNowhere) return found;
    TNameFinder finder(name);
    for (std::size_t at = finder.Next(text, 0); at != std::string_view::npos; at = finder.Next(text, at + name.size())) {
        const std::size_t end = at + name.size();
        // An occurrence that takes part of a tag is that mistake, whatever
        // letters the tag has around it.
        if ((look & kLookAtTags) != 0) {
            TTurnFindings eaten;
            if (FindEatenTag(text, at, end, eaten)) {
                if (found.EatingAt == TTurnFindings::kNone) {
                    found.EatingAt = eaten.EatingAt;
                    found.TagAt = eaten.TagAt;
                    found.TagSize = eaten.TagSize;
                }
                if (firstOnly) return found;
                continue;
            }
        }
        if (!InsideWord(text, at, end, look)) continue;
        if (found.InsideWords++ == 0) {
            found.WordStart = at;
            while (LetterBefore(text, found.WordStart)) {
                do --found.WordStart;
                while (IsUtf8Continuation(text[found.WordStart]));
            }
            found.WordEnd = end;
            while (LetterAt(text, found.WordEnd)) found.WordEnd += ReadUtf8Sequence(text, found.WordEnd).Length;
        }
        if (firstOnly) return found;
    }
    return found;
}

bool TurnHarms(std::string_view text, std::size_t at, std::size_t end, unsigned char look) {
    TTurnFindings eaten;
    if ((look & kLookAtTags) != 0 && FindEatenTag(text, at, end, eaten)) return true;
    return InsideWord(text, at, end, look);
}

}  // namespace descr
