// Windows checked against their descriptions.
#include "described_form.h"

#include <gtest/gtest.h>

#include "formdesc/form_classes.h"
#include "forms/win_text.h"
#include "ui_driver.h"

namespace uitest {

namespace {

// What no form file states: the system control each class is made of.
struct TSystemControl {
    std::string_view Class;
    const wchar_t* WindowClass;
    LONG StyleMask;
    LONG Style;
};

const TSystemControl kSystemControls[] = {
    {"TGroupBox", L"Button", BS_TYPEMASK, BS_GROUPBOX},
    {"TLabel", L"Static", 0, 0},
    {"TEdit", L"Edit", ES_MULTILINE, 0},
    {"TMemo", L"Edit", ES_MULTILINE, ES_MULTILINE},
    {"TListBox", L"ListBox", LBS_NOTIFY, LBS_NOTIFY},
    {"TBitBtn", L"Button", BS_TYPEMASK, BS_OWNERDRAW},
    {"TCheckBox", L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX},
    {"TButton", L"Button", BS_TYPEMASK, BS_PUSHBUTTON},
};

// A length written at 96 DPI as it must show at `dpi`: rounded to the nearest
// pixel, halves away from zero, as Windows programs scale. Written out here,
// not taken from the form layer, so that a fault in its scaling shows.
int Scaled(int value, UINT dpi) {
    const long long product = static_cast<long long>(value < 0 ? -value : value) * dpi;
    const int magnitude = static_cast<int>((product + 48) / 96);
    return value < 0 ? -magnitude : magnitude;
}

LONG WindowStyle(HWND hwnd) {
    return GetWindowLongW(hwnd, GWL_STYLE);
}

void ExpectSystemControl(const formdesc::TComponentSettings& settings, HWND hwnd) {
    const auto row = std::find_if(std::begin(kSystemControls), std::end(kSystemControls),
                                  [&](const TSystemControl& c) { return c.Class == settings.ClassName; });
    ASSERT_NE(row, std::end(kSystemControls)) << "no system control known for " << settings.ClassName;
    wchar_t windowClass[64] = {};
    GetClassNameW(hwnd, windowClass, static_cast<int>(std::size(windowClass)));
    EXPECT_EQ(lstrcmpiW(windowClass, row->WindowClass), 0)
        << settings.Name << " is a " << forms::Utf8FromWide(windowClass);
    EXPECT_EQ(WindowStyle(hwnd) & row->StyleMask, row->Style) << settings.Name;
}

void ExpectPlaced(const formdesc::TComponentSettings& settings, HWND hwnd, UINT dpi) {
    const auto place = PlaceInParent(hwnd);
    const formdesc::TBounds& b = settings.Bounds;
    EXPECT_EQ(place.Left, Scaled(b.Left, dpi)) << settings.Name << " at " << dpi << " DPI";
    EXPECT_EQ(place.Top, Scaled(b.Top, dpi)) << settings.Name << " at " << dpi << " DPI";
    EXPECT_EQ(place.Width, Scaled(b.Width, dpi)) << settings.Name << " at " << dpi << " DPI";
    EXPECT_EQ(place.Height, Scaled(b.Height, dpi)) << settings.Name << " at " << dpi << " DPI";
}

void ExpectFont(const formdesc::TComponentSettings& settings, const forms::TControl& control, UINT dpi) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control.Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -Scaled(control.Style().Font.Height, dpi)) << settings.Name;
    if (settings.ItemHeight > 0) {
        const auto rowHeight = SendMessageW(control.Handle(), LB_GETITEMHEIGHT, 0, 0);
        EXPECT_EQ(rowHeight, Scaled(settings.ItemHeight, dpi)) << settings.Name << "'s rows";
    }
}

void VisitControls(const forms::TForm& form, const formdesc::TComponentSettings& parent, HWND parentHandle,
                   const std::function<void(const formdesc::TComponentSettings&, forms::TControl&, HWND)>& visit) {
    for (const auto& child : parent.Children) {
        if (child.Class->Kind != formdesc::TClassKind::Control) continue;
        auto* control = dynamic_cast<forms::TControl*>(form.FindComponent(child.Name));
        ASSERT_NE(control, nullptr) << "no control " << child.Name;
        visit(child, *control, parentHandle);
        VisitControls(form, child, control->Handle(), visit);
    }
}

void ExpectMenu(HMENU menu, const formdesc::TComponentSettings& settings) {
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(settings.Children.size())) << settings.Name;
    for (UINT i = 0; i < settings.Children.size(); ++i) {
        const formdesc::TComponentSettings& item = settings.Children[i];
        wchar_t text[128] = {};
        GetMenuStringW(menu, i, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
        EXPECT_EQ(forms::Utf8FromWide(text), item.Caption);
        EXPECT_EQ((GetMenuState(menu, i, MF_BYPOSITION) & MF_GRAYED) == 0, item.Enabled) << item.Name;
        if (!item.Children.empty()) ExpectMenu(GetSubMenu(menu, static_cast<int>(i)), item);
    }
}

}  // namespace

formdesc::TComponentSettings ProgramForm(const wchar_t* resource) {
    return forms::ReadFormResource(resource, forms::Utf8FromWide(resource));
}

void ForEachDescribedControl(const forms::TForm& form, const formdesc::TComponentSettings& description,
                             const std::function<void(const formdesc::TComponentSettings&, forms::TControl&)>& visit) {
    VisitControls(form, description, form.Handle(),
                  [&](const formdesc::TComponentSettings& settings, forms::TControl& control, HWND) {
                      visit(settings, control);
                  });
}

void ExpectLaidOutAsDescribed(const forms::TForm& form, const formdesc::TComponentSettings& description) {
    const UINT dpi = form.Dpi();
    int seen = 0;
    VisitControls(form, description, form.Handle(),
                  [&](const formdesc::TComponentSettings& settings, forms::TControl& control, HWND parent) {
                      ++seen;
                      ASSERT_TRUE(IsWindow(control.Handle())) << settings.Name;
                      EXPECT_EQ(GetParent(control.Handle()), parent) << settings.Name;
                      ExpectSystemControl(settings, control.Handle());
                      ExpectPlaced(settings, control.Handle(), dpi);
                      ExpectFont(settings, control, dpi);
                  });
    EXPECT_GT(seen, 0) << "the description has controls";
}

void ExpectWindowPlacedAsDescribed(const forms::TForm& form, const formdesc::TComponentSettings& description) {
    RECT outer{};
    GetWindowRect(form.Handle(), &outer);
    const UINT dpi = form.Dpi();
    const formdesc::TBounds& b = description.Bounds;
    EXPECT_EQ(outer.left, Scaled(b.Left, dpi)) << description.Name;
    EXPECT_EQ(outer.top, Scaled(b.Top, dpi)) << description.Name;
    EXPECT_EQ(outer.right - outer.left, Scaled(b.Width, dpi)) << description.Name;
    EXPECT_EQ(outer.bottom - outer.top, Scaled(b.Height, dpi)) << description.Name;
}

void ExpectShowingWhatIsDescribed(const forms::TForm& form, const formdesc::TComponentSettings& description) {
    EXPECT_EQ(form.Caption(), description.Caption);
    ForEachDescribedControl(
        form, description, [](const formdesc::TComponentSettings& settings, forms::TControl& control) {
            if (Has(settings.Class->Properties, formdesc::TPropertyGroup::Caption)) {
                EXPECT_EQ(control.Text(), settings.Caption) << settings.Name;
            }
            EXPECT_EQ(control.Enabled(), settings.Enabled) << settings.Name;
            EXPECT_EQ((WindowStyle(control.Handle()) & WS_TABSTOP) != 0, settings.TabOrder >= 0) << settings.Name;
            if (Has(settings.Class->Properties, formdesc::TPropertyGroup::ReadOnly)) {
                EXPECT_EQ((WindowStyle(control.Handle()) & ES_READONLY) != 0, settings.ReadOnly) << settings.Name;
            }
        });
    for (const auto& child : description.Children)
        if (child.Class->Kind == formdesc::TClassKind::MainMenu) ExpectMenu(GetMenu(form.Handle()), child);
}

}  // namespace uitest
