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
};

}  // namespace descr
