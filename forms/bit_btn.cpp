// Bitmap buttons: owner-drawn BUTTON controls, with the visual style's button
// face where Windows has one and the classic face elsewhere.
#include "forms/bit_btn.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include "forms/dpi.h"
#include "forms/win_text.h"

namespace forms {

namespace {
// At 96 DPI: the picture's size, the gap between it and the caption, and how
// far inside the button's edge the focus rectangle runs.
constexpr int kGlyphSize = 16;
constexpr int kGlyphSpacing = 4;
constexpr int kFocusInset = 4;
}  // namespace

TBitBtn::TBitBtn(const TControlArgs& args) : TButton(args, {L"BUTTON", BS_OWNERDRAW, 0, true}) {
    if (!args.Settings.Glyph.empty())
        glyph_ = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), WideFromUtf8(args.Settings.Glyph).c_str(),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

TBitBtn::~TBitBtn() {
    if (glyph_) DeleteObject(glyph_);
}

bool TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    DrawFace(dc, rect, pushed, disabled, focused);

    // Glyph and caption side by side, centred together.
    const std::wstring caption = WideText();
    const int glyph = glyph_ ? ScaleForDpi(kGlyphSize, Dpi()) : 0;
    const int spacing = glyph_ && !caption.empty() ? ScaleForDpi(kGlyphSpacing, Dpi()) : 0;
    HGDIOBJ oldFont = SelectObject(dc, Host().FontFor(Style().Font, Dpi()));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    const int shift = pushed ? 1 : 0;
    int x = rect.left + (rect.right - rect.left - (glyph + spacing + text.cx)) / 2 + shift;
    const int middle = (rect.top + rect.bottom) / 2 + shift;
    if (glyph_) DrawGlyph(dc, x, middle - glyph / 2, glyph, disabled);
    x += glyph + spacing;

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT textRect{x, rect.top + shift, rect.right, rect.bottom + shift};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, oldFont);

    if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = rect;
        const int inset = ScaleForDpi(kFocusInset, Dpi());
        InflateRect(&focus, -inset, -inset);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

void TBitBtn::DrawFace(HDC dc, const RECT& rect, bool pushed, bool disabled, bool focused) {
    if (IsAppThemed()) {
        if (HTHEME theme = OpenThemeData(Handle(), L"BUTTON")) {
            const int state = disabled ? PBS_DISABLED : pushed ? PBS_PRESSED : focused ? PBS_DEFAULTED : PBS_NORMAL;
            RECT area = rect;
            DrawThemeParentBackground(Handle(), dc, &area);
            DrawThemeBackground(theme, dc, BP_PUSHBUTTON, state, &rect, nullptr);
            CloseThemeData(theme);
            return;
        }
    }
    RECT face = rect;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
}

void TBitBtn::DrawGlyph(HDC dc, int x, int y, int size, bool disabled) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, glyph_);
    BITMAP info{};
    GetObjectW(glyph_, sizeof info, &info);
    const COLORREF transparent = GetPixel(source, 0, info.bmHeight - 1);
    const int half = info.bmWidth / 2;
    TransparentBlt(dc, x, y, size, size, source, disabled ? half : 0, 0, half, info.bmHeight, transparent);
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace forms
