// Both windows against their descriptions, read as the program reads them.
// What depends on the DPI (every place, size and font, and rescaling when the
// window moves to a monitor of another DPI) is in the Dpi* suites, which run
// at 96 and at 144 DPI; the rest runs once.
#include "window_fixture.h"

using namespace uitest;

class DescribedWindows : public WindowTest {};

TEST_F(DescribedWindows, ShowTheirCaptionsStatesAndMenus) {
    ExpectShowingWhatIsDescribed(*Form1, MainDescription());
    ExpectShowingWhatIsDescribed(*aboutForm, AboutDescription());
}

class DpiLayout : public WindowTest {};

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

TEST_F(DpiLayout, MovingToAMonitorOfAnotherDpiRescalesEverything) {
    const auto description = MainDescription();
    const UINT newDpi = Form1->Dpi() == 144 ? 192 : 144;
    const RECT suggested{10, 20, 10 + forms::ScaleForDpi(description.Bounds.Width, newDpi),
                         20 + forms::ScaleForDpi(description.Bounds.Height, newDpi)};
    SendMessageW(Form1->Handle(), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(Form1->Dpi(), newDpi);
    RECT outer{};
    GetWindowRect(Form1->Handle(), &outer);
    EXPECT_TRUE(EqualRect(&outer, &suggested)) << "the window takes the place Windows suggests";
    ExpectLaidOutAsDescribed(*Form1, description);
}
