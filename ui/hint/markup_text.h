// A line of the game's markup laid out and drawn as the game draws it: the
// runs of the core's one reading (descr/game_markup.h) in their colours, its
// breaks ("|n" and typed line breaks) breaking the line, the other control
// characters as their symbols, as the preview page draws them too, and the
// lines broken at a width as a browser breaks text
// that keeps its spaces and may break a word anywhere (CSS white-space:
// pre-wrap, overflow-wrap: anywhere): after spaces, which hang past the edge,
// or where the line is full when a word is longer than a line. Only as much
// of the line is read, converted and measured as the lines can show, so that
// the start of a line of many megabytes is laid out as fast as a short one.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace hint {

// Text to lay out: UTF-16 units, '\n' where a line breaks, and the colour of
// each unit.
struct TColouredText {
    std::wstring Units;
    std::vector<COLORREF> Colours;
    bool More = false;  // text was left out at the end
};

// Appends text that breaks no line: every control character in it, a tab,
// CR and LF among them, shows as the symbol that stands for it, as in a text
// run of the markup (descr/game_markup.h).
void AppendPlainText(TColouredText& text, std::string_view utf8, COLORREF colour);
// Ends the line: what is appended next begins a new one.
void AppendLineBreak(TColouredText& text, COLORREF colour);

// The start of a line of markup, at most `maxUnits` units of it, its text
// without a colour of its own in `defaultColour`.
TColouredText ReadMarkup(std::string_view line, COLORREF defaultColour, std::size_t maxUnits);

// Where a shown unit goes: its line and its left edge within the line.
struct TUnitPlace {
    COLORREF Colour;
    int X;
    int Line;
};

struct TShownText {
    std::wstring Units;  // the units shown, "…" last where text was left out
    std::vector<TUnitPlace> Places;
    int Lines = 0;
    bool Cut = false;
};

// Breaks the text into at most `maxLines` lines of `width` pixels, measured in
// the font selected into `dc`, into `shown`.
void LayOutText(HDC dc, const TColouredText& text, int width, int maxLines, TShownText& shown);

// Draws laid-out text in the font selected into `dc`, which aligns text by
// its top left corner as a device context does at first, the first line's top at
// `top`, each `lineHeight` below the last, centred in that height as a
// browser centres it; nothing is drawn outside `clip`.
void DrawShownText(HDC dc, const TShownText& text, int left, int top, int lineHeight, const RECT& clip);

// The shown text, each line ended by CR LF.
void AppendShownPlainText(std::wstring& out, const TShownText& text);

}  // namespace hint
