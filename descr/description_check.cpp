// The check's reading of a text for tags the game would show as text: the
// working text for letters after "|" that make no tag, the finished line for
// broken colour tags; and the window's list generated with the check.
#include "descr/description_check.h"

#include <bit>

#include "descr/check/problem_texts.h"
#include "descr/check/tag_checks.h"
#include "descr/check/turn_check.h"
#include "descr/game_markup.h"
#include "descr/generation.h"
#include "descr/shared/simd.h"
#include "descr/shared/utf8.h"

namespace descr {

namespace {

// Calls onBar(at) for each "|" of `text` that is not followed by n, N, r or
// R: those tags need no more reading, and most of a line's "|" begin them.
// Sixteen places at a time where SSE2 is there, so that they cost no search
// or branch of their own.
template <class TOnBar>
void ForEachBarToRead(std::string_view text, TOnBar&& onBar) {
    std::size_t from = 0;
#if LORVANE_SSE2
    // A byte with 0x20 set is "n" or "r" only for those four letters.
    const __m128i bar = _mm_set1_epi8('|');
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i n = _mm_set1_epi8('n');
    const __m128i r = _mm_set1_epi8('r');
    for (; from + 17 <= text.size(); from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const __m128i next =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from + 1)), lower);
        const __m128i done = _mm_or_si128(_mm_cmpeq_epi8(next, n), _mm_cmpeq_epi8(next, r));
        for (auto places = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(done, _mm_cmpeq_epi8(block, bar))));
             places != 0; places &= places - 1)
            onBar(from + static_cast<std::size_t>(std::countr_zero(places)));
    }
#endif
    for (std::size_t at = text.find('|', from); at != std::string_view::npos; at = text.find('|', at + 1)) {
        const char next = at + 1 < text.size() ? static_cast<char>(text[at + 1] | 0x20) : '\0';
        if (next != 'n' && next != 'r') onBar(at);
    }
}

}  // namespace

void CheckColourTags(std::string_view line, std::vector<TDescrProblem>& problems) {
    std::size_t counted = 0;     // bytes whose characters are in `characters`
    std::size_t characters = 0;  // characters before `counted`
    ForEachBarToRead(line, [&](std::size_t at) {
        if (TagAt(line, at) != TMarkupTag::BrokenColour) return;
        characters += CountCharacters(line.substr(counted, at - counted));
        counted = at;
        problems.push_back(BrokenColourTagProblem(line, at, characters + 1));
    });
}

// The look-alike swap turns Cyrillic letters into Latin ones and leaves every
// other byte as it is: a "|c" with eight ASCII hex digits keeps them, and a
// "|" followed by anything else in ASCII cannot become "|c".
bool CheckTagLetters(std::string_view text, std::vector<TDescrProblem>& problems) {
    std::size_t counted = 0;
    std::size_t characters = 0;
    bool colourMayBreak = false;
    ForEachBarToRead(text, [&](std::size_t at) {
        if (at + 1 >= text.size()) return;
        const char next = text[at + 1];
        if (next == 'c' || next == 'C') {
            colourMayBreak = colourMayBreak || TagAt(text, at) != TMarkupTag::Colour;
            return;
        }
        colourMayBreak = colourMayBreak || static_cast<unsigned char>(next) >= 0x80;
        if (!LetterAt(text, at + 1)) return;
        const std::string_view letter = text.substr(at + 1, ReadUtf8Sequence(text, at + 1).Length);
        characters += CountCharacters(text.substr(counted, at - counted));
        counted = at;
        problems.push_back(UnknownTagProblem(text, at, characters + 1, letter));
    });
    return colourMayBreak;
}

TCheckedDescription GenerateCheckedDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                               TDescrOptions options) {
    const std::vector<TVariable> entries = variables.Split();
    return Generate({lines, entries, {}, {options, true, false}});
}

}  // namespace descr
