// The about window: opened modally from the menu, closed by "ОК", Esc or
// the close box, the same window with the same texts every time.
#include "window_fixture.h"

using namespace uitest;

namespace {

struct TAboutLabel {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Text;
};

const TAboutLabel kLabels[] = {
    {"Label1", 8, 8, 330, 20, "Lorvane"},
    {"Label2", 248, 32, 90, 20, "Версия 1.00"},
    {"Label3", 40, 144, 259, 32, "Автор программы - команда Lorvane (lorvane)"},
    {"Label5", 8, 184, 329, 32, "Задать мне вопрос или предложить улучшение можно на этих сайтах:"},
    {"Label6", 8, 224, 278, 16, "forum.example.org (пользователь lorvane)"},
    {"Label7", 8, 240, 255, 16, "mods.example.net (пользователь lorvane)"},
    {"Label8", 8, 256, 320, 16, "community.example.com (пользователь lorvane)"},
    {"Label9", 8, 280, 329, 20, "Наслаждайтесь!"},
    {"Button1", 96, 304, 153, 25, "ОК"},
};

struct TSeenAbout {
    bool Shown = false;
    bool MainDisabled = false;
    std::string Caption;
    std::vector<std::string> Texts;
};

// Opens the about window from the menu and, once it shows, records what it
// shows and closes it with `close`.
TSeenAbout OpenAbout(const std::function<void()>& close) {
    TSeenAbout seen;
    Act([] { ChooseMenuItem(*Form1, Form1->N2->Id()); },
        [&] {
            if (seen.Shown || !aboutForm->Visible()) return;
            seen.Shown = true;
            seen.MainDisabled = !IsWindowEnabled(Form1->Handle());
            seen.Caption = aboutForm->Caption();
            for (const auto& label : kLabels) {
                auto* control = dynamic_cast<forms::TControl*>(aboutForm->FindComponent(label.Name));
                seen.Texts.push_back(control ? WindowText(control->Handle()) : "");
            }
            close();
        });
    return seen;
}

}  // namespace

class AboutWindow : public WindowTest {};

TEST_F(AboutWindow, IsCreatedHiddenWithItsLayout) {
    EXPECT_FALSE(aboutForm->Visible());
    RECT outer{};
    GetWindowRect(aboutForm->Handle(), &outer);
    EXPECT_EQ(outer.left, Scaled(466, *aboutForm));
    EXPECT_EQ(outer.top, Scaled(353, *aboutForm));
    EXPECT_EQ(outer.right - outer.left, Scaled(357, *aboutForm));
    EXPECT_EQ(outer.bottom - outer.top, Scaled(374, *aboutForm));
    EXPECT_EQ(aboutForm->Caption(), "О программе");
    for (const auto& label : kLabels) {
        auto* control = dynamic_cast<forms::TControl*>(aboutForm->FindComponent(label.Name));
        ASSERT_NE(control, nullptr) << label.Name;
        const auto place = PlaceInParent(control->Handle());
        EXPECT_EQ(place.Left, Scaled(label.Left, *aboutForm)) << label.Name;
        EXPECT_EQ(place.Top, Scaled(label.Top, *aboutForm)) << label.Name;
        EXPECT_EQ(place.Width, Scaled(label.Width, *aboutForm)) << label.Name;
        EXPECT_EQ(place.Height, Scaled(label.Height, *aboutForm)) << label.Name;
    }
    const std::string purpose = WindowText(aboutForm->Label4->Handle());
    EXPECT_NE(purpose.find("Она помогает сэкономить массу времени, получив на выходе красивый результат."),
              std::string::npos);
}

TEST_F(AboutWindow, OpensModallyAndEachWayOfClosingReturnsToTheMainWindow) {
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"ОК", [] { ClickButton(*aboutForm->Button1); }},
        {"close box", [] { PostMessageW(aboutForm->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Esc", [] { PressKey(GetFocus(), VK_ESCAPE); }},
        {"ОК again", [] { ClickButton(*aboutForm->Button1); }},
    };
    std::vector<std::string> firstTexts;
    for (const auto& [how, close] : closers) {
        const TSeenAbout seen = OpenAbout(close);
        ASSERT_TRUE(seen.Shown) << how;
        EXPECT_TRUE(seen.MainDisabled) << how << ": the main window takes no input meanwhile";
        EXPECT_EQ(seen.Caption, "О программе");
        for (std::size_t i = 0; i < std::size(kLabels); ++i) EXPECT_EQ(seen.Texts[i], kLabels[i].Text) << how;
        EXPECT_FALSE(aboutForm->Visible()) << how;
        EXPECT_TRUE(IsWindowEnabled(Form1->Handle())) << how;
        if (firstTexts.empty()) firstTexts = seen.Texts;
        EXPECT_EQ(seen.Texts, firstTexts) << how;
    }
}
