// The markup hint's panel, as lorvane-cli's preview page draws a tooltip: a
// dark panel with a golden border and rounded corners, light text in the
// line's colours, broken at the page's width, and the notes about the line
// below a rule. Every size is written at 96 DPI and scaled for the DPI the
// panel is laid out for; its fonts are made for that DPI.
#pragma once

#include <windows.h>

#include <string_view>

#include "forms/control_host.h"
#include "ui/hint/markup_text.h"

namespace hint {

struct THintPanel {
    UINT Dpi = 96;
    SIZE Size{};
    TShownText Line;
    TShownText Notes;
};

// Lays out as much of the line and its notes as fits in the work area: the
// notes, each on a line of its own, take at most half of its height, the
// line the rest. The notes come one to a line ('\n' between them).
void LayOutHintPanel(HDC dc, forms::TControlHost& host, UINT dpi, const RECT& workArea, std::string_view line,
                     std::string_view notes, THintPanel& panel);

void PaintHintPanel(HDC dc, forms::TControlHost& host, const THintPanel& panel);

// The panel's rounded outline, for the window's region.
HRGN HintPanelOutline(const THintPanel& panel);

}  // namespace hint
