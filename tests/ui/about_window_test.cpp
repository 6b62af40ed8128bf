// The about window: opened modally from the menu, closed by "ОК", Esc or
// the close box, the same window with the same texts every time, and the
// keyboard focus back where it was in the main window.
#include "window_fixture.h"

using namespace uitest;

namespace {

struct TSeenAbout {
    bool Shown = false;
    bool MainDisabled = false;
    HWND Focus = nullptr;
    std::vector<std::string> Texts;  // the window's caption, then each control's
};

// The window's caption and its controls' texts: as shown, or as described.
std::vector<std::string> Texts(const forms::TForm& form, const formdesc::TComponentSettings& description, bool shown) {
    std::vector<std::string> texts{shown ? form.Caption() : description.Caption};
    ForEachDescribedControl(form, description,
                            [&](const formdesc::TComponentSettings& settings, forms::TControl& control) {
                                texts.push_back(shown ? control.Text() : settings.Caption);
                            });
    return texts;
}

// Opens the about window from the menu and, once it shows, records what it
// shows and closes it with `close`.
TSeenAbout OpenAbout(const formdesc::TComponentSettings& description, const std::function<void()>& close) {
    TSeenAbout seen;
    Act([] { ChooseMenuItem(*Form1, Form1->N2->Id()); },
        [&] {
            if (seen.Shown || !aboutForm->Visible()) return;
            seen.Shown = true;
            seen.MainDisabled = !IsWindowEnabled(Form1->Handle());
            seen.Focus = GetFocus();
            seen.Texts = Texts(*aboutForm, description, true);
            close();
        });
    return seen;
}

}  // namespace

class AboutWindow : public WindowTest {};

TEST_F(AboutWindow, OpensModallyAndEachWayOfClosingReturnsToTheMainWindow) {
    const auto description = AboutDescription();
    const std::vector<std::string> described = Texts(*aboutForm, description, false);
    struct TCloser {
        const char* How;
        std::function<void()> Close;
        forms::TControl* FocusedBefore;
    };
    const TCloser closers[] = {
        {"ОК", [] { ClickButton(*aboutForm->Button1); }, Form1->EditVariableName},
        {"close box", [] { PostMessageW(aboutForm->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, Form1->DescriptionText},
        {"Esc", [] { PressKey(GetFocus(), VK_ESCAPE); }, Form1->ListBoxVariableList},
        {"ОК again", [] { ClickButton(*aboutForm->Button1); }, Form1->BtnResetAll},
    };
    for (const auto& [how, close, focusedBefore] : closers) {
        focusedBefore->SetFocus();
        const TSeenAbout seen = OpenAbout(description, close);
        ASSERT_TRUE(seen.Shown) << how;
        EXPECT_TRUE(seen.MainDisabled) << how << ": the main window takes no input meanwhile";
        EXPECT_EQ(seen.Texts, described) << how;
        EXPECT_EQ(seen.Focus, aboutForm->Button1->Handle()) << how << ": it opens with the focus on ОК";
        EXPECT_FALSE(aboutForm->Visible()) << how;
        EXPECT_TRUE(IsWindowEnabled(Form1->Handle())) << how;
        EXPECT_EQ(GetFocus(), focusedBefore->Handle()) << how << ": the focus is back on " << focusedBefore->Name();
    }
}
