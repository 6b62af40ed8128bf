// The look of the game's tooltip as Lorvane draws it, written once for the
// preview page of lorvane-cli (its CSS) and the window's hint (its panel):
// sizes in pixels at 96 DPI (CSS pixels on the page), colours as 0xRRGGBB.
#pragma once

#include <cstdint>

namespace descr {

struct TTooltipLook {
    int Width;  // the panel's, its border included
    int BorderWidth;
    int CornerRadius;  // of the border's outer edge
    int PaddingX;      // between the border and the text, left and right
    int PaddingY;      // above and below
    std::uint32_t Background;
    std::uint32_t Text;
    std::uint32_t Border;
    int FontSize;           // the text's height
    int LineHeightPercent;  // each line's height over the text's: 145 is 1.45
    // The notes about a line: the problems beside the page's tooltip, and
    // the notes below the hint's line, in a smaller size.
    int NoteFontSize;
    // Text that warns: a line that could not be made, on the page; the
    // notes, in the hint.
    std::uint32_t WarningText;
    // The hint's rule between its line and its notes, in the border's
    // colour, with this gap above and below; on the page the notes stand
    // beside the tooltip instead.
    int NoteRuleWidth;
    int NoteRuleGap;
};

inline constexpr TTooltipLook kTooltipLook = {
    .Width = 560,
    .BorderWidth = 2,
    .CornerRadius = 4,
    .PaddingX = 12,
    .PaddingY = 10,
    .Background = 0x0B0D12,
    .Text = 0xF1EDE1,
    .Border = 0x8A7A4F,
    .FontSize = 15,
    .LineHeightPercent = 145,
    .NoteFontSize = 13,
    .WarningText = 0xFF9A9A,
    .NoteRuleWidth = 1,
    .NoteRuleGap = 8,
};

}  // namespace descr
