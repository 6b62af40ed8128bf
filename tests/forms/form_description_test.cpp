// Reading form descriptions: every form of the program loads, and each kind of
// fault is reported at its file, line and column.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "forms/form_spec.h"

using namespace forms;

namespace {

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(LORVANE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const TComponentSpec* Find(const TComponentSpec& root, std::string_view name) {
    if (root.Name == name) return &root;
    for (const auto& child : root.Children)
        if (const auto* found = Find(child, name)) return found;
    return nullptr;
}

}  // namespace

TEST(FormDescriptions, EveryFormOfTheProgramLoads) {
    for (const char* file : {"ui/Unit1.form", "ui/Unit2.form"}) {
        EXPECT_NO_THROW(ReadFormDescription(ReadSource(file), file)) << file;
    }
}

TEST(FormDescriptions, MainWindowSettingsReachTheSpec) {
    const auto form = ReadFormDescription(ReadSource("ui/Unit1.form"), "Unit1.form");
    EXPECT_EQ(form.ClassName, "TForm1");
    EXPECT_EQ(form.Caption, "Lorvane v1.00");
    EXPECT_EQ(form.Color.Rgb, 0xC0DCC0u);
    EXPECT_EQ(form.Menu, "MainMenu1");

    const auto* memo = Find(form, "DescrMemo");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Class, TControlClass::Memo);
    EXPECT_TRUE(memo->ReadOnly);
    EXPECT_EQ(memo->ScrollBars, TScrollBars::Both);
    EXPECT_EQ(memo->Color.System, TSystemColor::AppWorkspace);

    const auto* del = Find(form, "DelVarBtn");
    ASSERT_NE(del, nullptr);
    EXPECT_FALSE(del->Enabled);
    EXPECT_EQ(del->Bounds.Top, 120);
    ASSERT_EQ(del->Events.size(), 1u);
    EXPECT_EQ(del->Events[0].Handler, "DelVarBtnClick");

    const auto* label = Find(form, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Font.Height, 16);
    EXPECT_TRUE(label->Font.Name.empty());  // the window's font otherwise
}

TEST(FormDescriptions, FaultsNameTheirPlace) {
    struct Case {
        std::string_view text;
        std::string_view where;  // line:column
        std::string_view says;
    };
    const Case cases[] = {
        {"object F: TF\n  object X: TSlider\n  end\nend", ":2:3:", "unknown class TSlider"},
        {"object F: TF\n  object L: TLabel\n    Colour = #000000\n  end\nend",
         ":3:5:", "unknown property Colour of TLabel"},
        {"object F: TF\n  Bounds = 1, 2, 3\nend", ":2:12:", "four numbers"},
        {"object F: TF\n  Color = #12345\nend", ":2:11:", "#RRGGBB"},
        {"object F: TF\n  Caption = Lorvane\nend", ":2:13:", "expected a \"string\""},
        {"object F: TF\n  Caption = \"open\nend", ":2:13:", "not closed"},
        {"object F: TF\n  object L: TLabel\n    Alignment = Middle\n  end\nend", ":3:17:", "unknown value Middle"},
        {"object F: TF\n  object E: TEdit\n", ":3:1:", "missing \"end\" of object E"},
        {"object F: TF\nend\nend", ":3:1:", "text after the last"},
        {"object F: TF\n  object G: TGroupBox\n    object M: TMainMenu\n    end\n  end\nend",
         ":3:5:", "cannot be placed"},
        {"object F: TF\n  object A: TLabel\n  end\n  object A: TEdit\n  end\nend", ":4:3:", "a second object named A"},
        {"object F: TF\n  Menu = Nothing\nend", ":2:10:", "no main menu named Nothing"},
        // Columns count characters, not UTF-8 bytes.
        {"object F: TF\n  Caption = \"Окно\" Bad = 1\nend", ":2:20:", "unknown property Bad"},
    };
    for (const auto& c : cases) {
        try {
            ReadFormDescription(c.text, "test.form");
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const TFormError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(std::string("test.form") + std::string(c.where)), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(FormDescriptions, ValuesOfEveryKind) {
    const auto form = ReadFormDescription(
        "\xEF\xBB\xBF// a comment\nobject F: TF // trailing\n  Caption = \"say \\\"hi\\\" \\\\ \"\n"
        "  Bounds = -5, 0, 10, 20\n  Font.Style = Bold\nend",
        "t.form");
    EXPECT_EQ(form.Caption, "say \"hi\" \\ ");
    EXPECT_EQ(form.Bounds.Left, -5);
    EXPECT_EQ(form.Bounds.Height, 20);
    EXPECT_TRUE(form.Font.Bold);
}
