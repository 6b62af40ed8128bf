// Both windows against their descriptions, read as the program reads them.
// What depends on the DPI (every place, size and font, and rescaling when the
// window moves to a monitor of another DPI) is in the Dpi* suites, which run
// at 96 and at 144 DPI; the rest runs once.
#include <stdexcept>
#include <string>

#include "window_fixture.h"

using namespace uitest;

class DescribedWindows : public WindowTest {};

TEST_F(DescribedWindows, ShowTheirCaptionsStatesAndMenus) {
    ExpectShowingWhatIsDescribed(*Form1, MainDescription());
    ExpectShowingWhatIsDescribed(*aboutForm, AboutDescription());
}

class DpiLayout : public WindowTest {};

namespace {

// A few of the main window's places, sizes and font heights in pixels, for
// each DPI the tests run at or move the window to: worked out by hand from
// Unit1.form and Unit2.form (the value at 96 DPI times 1.5 or 2, a half
// rounded up), so that a fault in the scaling itself fails here.
struct TPixels {
    UINT Dpi;
    SIZE Window;             // the main window's outer size
    formdesc::TBounds Memo;  // DescrMemo, in the main window's client area
    LONG MainFont;           // the main window's font, as DescrMemo has it
    LONG EqualsFont;         // Label1, the "=" between a variable's name and value
    LRESULT ListRow;         // ListBoxVariableList's rows
    LONG AboutTitleFont;     // the about window's "Lorvane"
};

const TPixels kPixels[] = {
    {96, {526, 506}, {16, 328, 481, 105}, -11, -16, 13, -20},
    {144, {789, 759}, {24, 492, 722, 158}, -17, -24, 20, -30},
    {192, {1052, 1012}, {32, 656, 962, 210}, -22, -32, 26, -40},
};

const TPixels& PixelsFor(UINT dpi) {
    for (const auto& pixels : kPixels)
        if (pixels.Dpi == dpi) return pixels;
    throw std::runtime_error("no pixels written out for " + std::to_string(dpi) + " DPI");
}

LONG FontHeight(const forms::TControl& control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control.Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

void ExpectMainWindowPixels(const TPixels& pixels) {
    RECT outer{};
    GetWindowRect(Form1->Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, pixels.Window.cx) << "window width";
    EXPECT_EQ(outer.bottom - outer.top, pixels.Window.cy) << "window height";
    const formdesc::TBounds memo = PlaceIn(Form1->DescrMemo->Handle(), Form1->Handle());
    EXPECT_EQ(memo.Left, pixels.Memo.Left) << "DescrMemo";
    EXPECT_EQ(memo.Top, pixels.Memo.Top) << "DescrMemo";
    EXPECT_EQ(memo.Width, pixels.Memo.Width) << "DescrMemo";
    EXPECT_EQ(memo.Height, pixels.Memo.Height) << "DescrMemo";
    EXPECT_EQ(FontHeight(*Form1->DescrMemo), pixels.MainFont) << "main font";
    EXPECT_EQ(FontHeight(*Form1->Label1), pixels.EqualsFont) << "\"=\" font";
    EXPECT_EQ(SendMessageW(Form1->ListBoxVariableList->Handle(), LB_GETITEMHEIGHT, 0, 0), pixels.ListRow)
        << "list rows";
}

}  // namespace

TEST_F(DpiLayout, EachWindowAndControlSitsWhereItsDescriptionSays) {
    const std::pair<const forms::TForm*, formdesc::TComponentSettings> windows[] = {
        {Form1, MainDescription()},
        {aboutForm, AboutDescription()},
    };
    for (const auto& [form, description] : windows) {
        ExpectWindowPlacedAsDescribed(*form, description);
        ExpectLaidOutAsDescribed(*form, description);
    }
}

TEST_F(DpiLayout, KeyPlacesAndFontsHaveTheirPixels) {
    const TPixels& pixels = PixelsFor(Form1->Dpi());
    ExpectMainWindowPixels(pixels);
    EXPECT_EQ(FontHeight(*aboutForm->Label1), pixels.AboutTitleFont) << "the about window's title";
}

TEST_F(DpiLayout, MovingToAMonitorOfAnotherDpiRescalesEverything) {
    const UINT newDpi = Form1->Dpi() == 144 ? 192 : 144;
    const TPixels& pixels = PixelsFor(newDpi);
    const RECT suggested{10, 20, 10 + pixels.Window.cx, 20 + pixels.Window.cy};
    SendMessageW(Form1->Handle(), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(Form1->Dpi(), newDpi);
    RECT outer{};
    GetWindowRect(Form1->Handle(), &outer);
    EXPECT_TRUE(EqualRect(&outer, &suggested)) << "the window takes the place Windows suggests";
    ExpectMainWindowPixels(pixels);
    ExpectLaidOutAsDescribed(*Form1, MainDescription());
}
