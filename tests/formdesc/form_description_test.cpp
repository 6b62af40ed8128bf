// Reading form descriptions against the rules of their classes: values of
// every kind reach the typed settings, and each kind of fault is reported at
// its file, line and column. The classes here are made up for the test; the
// program's own forms are read with its own classes in program_forms_test.cpp.
#include <gtest/gtest.h>

#include <array>

#include "formdesc/form_classes.h"

using namespace formdesc;

namespace {

using TGroup = TPropertyGroup;

constexpr std::array kTestClasses = {
    TClassRules{"TBox", TClassKind::Control, TGroup::Placed | TGroup::Caption, TClassKind::Control},
    TClassRules{"TText", TClassKind::Control, TGroup::Placed | TGroup::Caption | TGroup::Font | TGroup::Text},
    TClassRules{"TField", TClassKind::Control,
                TGroup::Placed | TGroup::Control | TGroup::Color | TGroup::ScrollBars | TGroup::ReadOnly},
    TClassRules{"TPress", TClassKind::Control, TGroup::Placed | TGroup::Glyph | TGroup::Click},
    TClassRules{"TBar", TClassKind::MainMenu, TGroup::None, TClassKind::MenuItem},
    TClassRules{"TItem", TClassKind::MenuItem, TGroup::Caption | TGroup::Control | TGroup::Click, TClassKind::MenuItem},
};

const TClassRules* FindTestClass(std::string_view name) {
    for (const auto& rules : kTestClasses)
        if (rules.Name == name) return &rules;
    return nullptr;
}

TComponentSettings Read(std::string_view text) {
    return ReadFormDescription(text, "test.form", FindTestClass);
}

}  // namespace

TEST(FormDescriptions, ValuesOfEveryKindReachTheSettings) {
    const auto form = Read(
        "\xEF\xBB\xBF// a comment\n"
        "object F: TF // trailing\n"
        "  Caption = \"say \\\"hi\\\" \\\\ \"\n"
        "  Bounds = -5, 0, 10, 20\n"
        "  Color = #C0DCC0\n"
        "  Font.Style = Bold\n"
        "  Menu = Bar\n"
        "  object Box: TBox\n"
        "    object Memo: TField\n"
        "      Color = AppWorkspace\n"
        "      ScrollBars = Both\n"
        "      ReadOnly = True\n"
        "      Enabled = False\n"
        "      TabOrder = 3\n"
        "    end\n"
        "    object Note: TText\n"
        "      Alignment = Center\n"
        "      Font.Color = #000080\n"
        "    end\n"
        "  end\n"
        "  object Bar: TBar\n"
        "    object Help: TItem\n"
        "      object About: TItem\n"
        "        OnClick = AboutClick\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end");
    EXPECT_EQ(form.Class, &kFormRules);
    EXPECT_EQ(form.ClassName, "TF");
    EXPECT_EQ(form.Caption, "say \"hi\" \\ ");
    EXPECT_EQ(form.Bounds.Left, -5);
    EXPECT_EQ(form.Bounds.Height, 20);
    EXPECT_EQ(form.Color.Rgb, 0xC0DCC0u);
    EXPECT_TRUE(form.Font.Bold && form.Font.BoldSet);
    EXPECT_EQ(form.Menu, "Bar");

    const TComponentSettings& memo = form.Children.at(0).Children.at(0);
    EXPECT_EQ(memo.Class, FindTestClass("TField"));
    EXPECT_EQ(memo.Color.System, TSystemColor::AppWorkspace);
    EXPECT_EQ(memo.ScrollBars, TScrollBars::Both);
    EXPECT_TRUE(memo.ReadOnly);
    EXPECT_FALSE(memo.Enabled);
    EXPECT_EQ(memo.TabOrder, 3);
    const TComponentSettings& note = form.Children.at(0).Children.at(1);
    EXPECT_EQ(note.Alignment, TAlignment::Center);
    EXPECT_EQ(note.Font.Color.Rgb, 0x000080u);
    EXPECT_TRUE(note.Font.Name.empty()) << "the parent's font otherwise";

    const TComponentSettings& about = form.Children.at(1).Children.at(0).Children.at(0);
    ASSERT_EQ(about.Events.size(), 1u);
    EXPECT_EQ(about.Events[0].Event, "OnClick");
    EXPECT_EQ(about.Events[0].Handler, "AboutClick");
}

TEST(FormDescriptions, FaultsNameTheirPlace) {
    struct Case {
        std::string_view text;
        std::string_view where;  // line:column
        std::string_view says;
    };
    const Case cases[] = {
        {"object F: TF\n  object X: TSlider\n  end\nend", ":2:3:", "unknown class TSlider"},
        {"object F: TF\n  object L: TText\n    Colour = #000000\n  end\nend",
         ":3:5:", "unknown property Colour of TText"},
        // A property of a group the class does not take.
        {"object F: TF\n  object L: TText\n    OnClick = Go\n  end\nend", ":3:5:", "unknown property OnClick of TText"},
        {"object F: TF\n  Bounds = 1, 2, 3\nend", ":2:12:", "four numbers"},
        {"object F: TF\n  Color = #12345\nend", ":2:11:", "#RRGGBB"},
        {"object F: TF\n  Caption = Lorvane\nend", ":2:13:", "expected a \"string\""},
        {"object F: TF\n  Caption = \"open\nend", ":2:13:", "not closed"},
        {"object F: TF\n  object L: TText\n    Alignment = Middle\n  end\nend", ":3:17:", "unknown value Middle"},
        {"object F: TF\n  object E: TField\n", ":3:1:", "missing \"end\" of object E"},
        {"object F: TF\nend\nend", ":3:1:", "text after the last"},
        {"object F: TF\n  object G: TBox\n    object M: TBar\n    end\n  end\nend", ":3:5:", "cannot be placed"},
        {"object F: TF\n  object I: TItem\n  end\nend", ":2:3:", "TItem cannot be placed in TF"},
        {"object F: TF\n  object A: TText\n  end\n  object A: TField\n  end\nend", ":4:3:", "a second object named A"},
        {"object F: TF\n  Menu = Nothing\nend", ":2:10:", "no main menu named Nothing"},
        {"object F: TF\n  Menu = Box\n  object Box: TBox\n  end\nend", ":2:10:", "no main menu named Box"},
        // Columns count characters, not UTF-8 bytes.
        {"object F: TF\n  Caption = \"Окно\" Bad = 1\nend", ":2:20:", "unknown property Bad"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const TFormError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(std::string("test.form") + std::string(c.where)), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}
