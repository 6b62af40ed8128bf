// Control characters typed into a generated line, drawn as the game draws
// them: a line feed, CR LF or a lone CR breaks the line, and every other
// control character, a tab among them, shows as the symbol that stands for
// it. One table of cases, which the markup reading (tests/descr), the preview
// page (tests/cli) and the window's hint (tests/ui) are each tested against,
// so that the page and the hint are held to the same drawing.
#pragma once

#include <string_view>

namespace reference {

struct TDrawnControlsCase {
    std::string_view Line;   // as generated
    std::string_view Drawn;  // the text as drawn, "\n" where the line breaks
};

// No case ends in a break, which starts no line that shows, and none holds a
// colour tag, a placeholder or a character the page escapes: each front end
// turns Drawn into what it makes of it by replacing "\n" alone.
inline constexpr TDrawnControlsCase kDrawnControlsCases[] = {
    {"a\nb", "a\nb"},
    {"a\r\nb", "a\nb"},
    {"a\rb", "a\nb"},
    {"a\n\rb", "a\n\nb"},    // LF, then a lone CR: two breaks
    {"a\r\r\nb", "a\n\nb"},  // a lone CR, then CR LF
    {"a\n\nb", "a\n\nb"},
    {"\r\nОгонь", "\nОгонь"},
    {"a|n\r\nb", "a\n\nb"},  // the game's tag and a typed break, each a break
    {"a|\nb", "a|\nb"},      // "|" before a break is text
    {"a\tb", "a\u2409b"},
    {"\t\tx", "\u2409\u2409x"},
    {"a\vb\fc", "a\u240Bb\u240Cc"},  // a vertical tab and a form feed break nothing
    {"\x01\x07\x1B[31m\x7F", "\u2401\u2407\u241B[31m\u2421"},
    {std::string_view("a\0b", 3), "a\u2400b"},
    {"Урон:\t75\r\nМана:\t90", "Урон:\u240975\nМана:\u240990"},
};

}  // namespace reference
