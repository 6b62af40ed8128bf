// Laying out and painting the markup hint's panel.
#include "ui/hint/hint_panel.h"

#include <algorithm>

#include "descr/shared/tooltip_look.h"
#include "forms/dpi.h"
#include "forms/paint_cache.h"
#include "forms/win_text.h"
#include "ui/hint/markup_text.h"

namespace hint {

using forms::ColorOf;
using forms::ScaleForDpi;
using forms::TControlHost;
using forms::Utf8FromWide;

namespace {

// The preview page's tooltip, at 96 DPI.
constexpr descr::TTooltipLook kLook = descr::kTooltipLook;
constexpr int kPanelWidth = kLook.Width;
constexpr int kBorder = kLook.BorderWidth;
constexpr int kRadius = kLook.CornerRadius;
constexpr int kPaddingX = kLook.PaddingX;
constexpr int kPaddingY = kLook.PaddingY;
constexpr int kTextHeight = kLook.FontSize;
constexpr int kLineHeightPercent = kLook.LineHeightPercent;
constexpr unsigned kPanelColour = kLook.Background;
constexpr unsigned kTextColour = kLook.Text;
constexpr unsigned kBorderColour = kLook.Border;
// The notes: smaller, in the warning colour, below a rule in the border's
// colour with a gap on either side.
constexpr int kNoteHeight = kLook.NoteFontSize;
constexpr unsigned kNoteColour = kLook.WarningText;
constexpr int kRuleGap = kLook.NoteRuleGap;
constexpr int kRuleWidth = kLook.NoteRuleWidth;
constexpr std::string_view kNoteBullet = "\u2022 ";

// In the system's font for messages, as the page's first choice: Segoe UI
// where Windows has it.
HFONT PanelFont(TControlHost& host, int height, UINT dpi) {
    static formdesc::TFontSettings font = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        formdesc::TFontSettings settings;
        settings.Name = Utf8FromWide(metrics.lfMessageFont.lfFaceName);
        return settings;
    }();
    font.Height = height;
    return host.FontFor(font, dpi);
}

formdesc::TColorSetting Colour(unsigned rgb) {
    return {formdesc::TColorSetting::TKind::Rgb, rgb};
}

int LineHeight(int textHeight, UINT dpi) {
    return MulDiv(ScaleForDpi(textHeight, dpi), kLineHeightPercent, 100);
}

// Rule, gaps and lines of the notes.
int NotesHeight(const THintPanel& panel) {
    if (panel.Notes.Lines == 0) return 0;
    return 2 * ScaleForDpi(kRuleGap, panel.Dpi) + ScaleForDpi(kRuleWidth, panel.Dpi) +
           panel.Notes.Lines * LineHeight(kNoteHeight, panel.Dpi);
}

}  // namespace

void LayOutHintPanel(HDC dc, TControlHost& host, UINT dpi, const RECT& workArea, std::string_view line,
                     std::string_view notes, THintPanel& panel) {
    const auto scaled = [dpi](int value) { return ScaleForDpi(value, dpi); };
    panel.Dpi = dpi;
    const int frameX = scaled(kBorder + kPaddingX);
    const int frameY = scaled(kBorder + kPaddingY);
    const int width = std::min(scaled(kPanelWidth), static_cast<int>(workArea.right - workArea.left));
    const int textWidth = width - 2 * frameX;
    const int room = static_cast<int>(workArea.bottom - workArea.top) - 2 * frameY;
    HGDIOBJ oldFont = SelectObject(dc, PanelFont(host, kNoteHeight, dpi));
    TColouredText text;
    const COLORREF colour = ColorOf(Colour(kNoteColour));
    for (std::size_t start = 0; start < notes.size();) {
        const std::size_t end = std::min(notes.find('\n', start), notes.size());
        if (start > 0) AppendLineBreak(text, colour);
        AppendPlainText(text, kNoteBullet, colour);
        AppendPlainText(text, notes.substr(start, end - start), colour);
        start = end + 1;
    }
    const int ruleHeight = 2 * scaled(kRuleGap) + scaled(kRuleWidth);
    LayOutText(dc, text, textWidth, (room / 2 - ruleHeight) / LineHeight(kNoteHeight, dpi), panel.Notes);
    const int notesHeight = NotesHeight(panel);
    SelectObject(dc, PanelFont(host, kTextHeight, dpi));
    const int lineHeight = LineHeight(kTextHeight, dpi);
    const int maxLines = std::max((room - notesHeight) / lineHeight, 1);
    // No line shows more units than it has pixels.
    const auto maxUnits = static_cast<std::size_t>(maxLines) * static_cast<std::size_t>(textWidth + 1);
    LayOutText(dc, ReadMarkup(line, ColorOf(Colour(kTextColour)), maxUnits), textWidth, maxLines, panel.Line);
    SelectObject(dc, oldFont);
    panel.Size = {width, 2 * frameY + panel.Line.Lines * lineHeight + notesHeight};
}

HRGN HintPanelOutline(const THintPanel& panel) {
    const int round = 2 * ScaleForDpi(kRadius, panel.Dpi);
    return CreateRoundRectRgn(0, 0, panel.Size.cx + 1, panel.Size.cy + 1, round, round);
}

void PaintHintPanel(HDC dc, TControlHost& host, const THintPanel& panel) {
    const auto scaled = [dpi = panel.Dpi](int value) { return ScaleForDpi(value, dpi); };
    const SIZE size = panel.Size;
    const int border = scaled(kBorder);
    const int innerRound = 2 * (scaled(kRadius) - border);
    HRGN outer = HintPanelOutline(panel);
    FillRgn(dc, outer, host.BrushFor(Colour(kBorderColour)));
    DeleteObject(outer);
    HRGN inner = CreateRoundRectRgn(border, border, size.cx - border + 1, size.cy - border + 1, innerRound, innerRound);
    FillRgn(dc, inner, host.BrushFor(Colour(kPanelColour)));
    DeleteObject(inner);

    const int frameX = scaled(kBorder + kPaddingX);
    const int frameY = scaled(kBorder + kPaddingY);
    const RECT text{frameX, frameY, size.cx - frameX, size.cy - frameY};
    const int lineHeight = LineHeight(kTextHeight, panel.Dpi);
    HGDIOBJ oldFont = SelectObject(dc, PanelFont(host, kTextHeight, panel.Dpi));
    DrawShownText(dc, panel.Line, text.left, text.top, lineHeight, text);
    if (panel.Notes.Lines > 0) {
        const int ruleTop = text.top + panel.Line.Lines * lineHeight + scaled(kRuleGap);
        const RECT rule{text.left, ruleTop, text.right, ruleTop + scaled(kRuleWidth)};
        FillRect(dc, &rule, host.BrushFor(Colour(kBorderColour)));
        SelectObject(dc, PanelFont(host, kNoteHeight, panel.Dpi));
        DrawShownText(dc, panel.Notes, text.left, rule.bottom + scaled(kRuleGap), LineHeight(kNoteHeight, panel.Dpi),
                      text);
    }
    SelectObject(dc, oldFont);
}

}  // namespace hint
