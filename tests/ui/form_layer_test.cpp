// The form layer on its own: classes it does not know, binding a description
// to a window class, handlers that fail, and text at the window-system edge.
#include <stdexcept>

#include "forms/application.h"
#include "forms/form_bindings.h"
#include "forms/win_text.h"
#include "ui_driver.h"
#include "window_fixture.h"

using namespace uitest;

namespace {

class TProbeForm : public forms::TForm {
public:
    TProbeForm(std::string_view text, const forms::TBindingTable& bindings) : TForm("Probe") {
        LoadFromText(text, "probe.form", "TProbe", bindings, nullptr);
    }
    forms::TButton* Go = nullptr;
    forms::TEdit* Field = nullptr;
    int clicks = 0;
    void GoClick() {
        ++clicks;
        throw std::runtime_error("boom");
    }
};

const forms::TBindingTable& ProbeBindings() {
    static const forms::TBindingTable table = {
        {forms::BindField("Go", &TProbeForm::Go), forms::BindField("Field", &TProbeForm::Field)},
        {forms::BindHandler("GoClick", &TProbeForm::GoClick)},
    };
    return table;
}

std::string Probe(std::string_view extra, std::string_view goClass = "TButton", std::string_view handler = "GoClick") {
    return "object Probe: TProbe\n"
           "  object Go: " +
           std::string(goClass) + "\n    Bounds = 0, 0, 50, 20\n    OnClick = " + std::string(handler) +
           "\n  end\n  object Field: TEdit\n  end\n" + std::string(extra) + "end\n";
}

}  // namespace

TEST(FormBinding, NamesTheClassesFieldsAndHandlersItLacks) {
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {Probe("  object Knob: TSlider\n  end\n"), "probe.form:8:3: unknown class TSlider"},
        {Probe("  object Extra: TLabel\n  end\n"), "probe.form:8:3: the window class has no field named Extra"},
        {Probe("", "TButton", "Missing"), "probe.form:4:15: the window class has no handler named Missing"},
        {Probe("", "TLabel"), "probe.form:4:5: unknown property OnClick of TLabel"},
        {Probe("", "TCheckBox"), "probe.form:2:3: the field Go is not of class TCheckBox"},
        {"object Probe: TProbe\n  object Go: TButton\n  end\nend\n", "the form has no object for the field Field"},
        {"object Other: TProbe\nend\n", "probe.form:1:1: the form is named Other"},
    };
    forms::Application().SetTitle("Lorvane");
    for (const auto& c : cases) {
        try {
            TProbeForm form(c.text, ProbeBindings());
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const forms::TFormError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(FormBinding, AFailingHandlerIsReportedAndTheWindowStaysUsable) {
    forms::Application().SetTitle("Lorvane");
    TProbeForm form(Probe(""), ProbeBindings());
    form.Show();
    for (int round = 1; round <= 2; ++round) {
        const auto boxes = Act([&] { ClickButton(*form.Go); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Caption, "Lorvane");
        EXPECT_EQ(boxes[0].Text, "Не удалось выполнить действие: boom");
        EXPECT_EQ(form.clicks, round);
    }
}

TEST(WinText, RoundTripsEverythingAnEditCanHold) {
    const std::wstring texts[] = {
        L"",
        L"plain",
        L"Привет, мир",
        L"\U0001F600 emoji",
        L"mixed \u00e9\u4e2d\U00010348",
        std::wstring(1, static_cast<wchar_t>(0xD800)) + L"lone high",  // unpaired surrogates stay as they are
        L"lone low " + std::wstring(1, static_cast<wchar_t>(0xDC01)),
    };
    for (const auto& text : texts) EXPECT_TRUE(forms::WideFromUtf8(forms::Utf8FromWide(text)) == text);
    EXPECT_EQ(forms::Utf8FromWide(L"Привет"), "Привет");
    // Broken UTF-8 becomes the replacement character, never a crash.
    EXPECT_TRUE(forms::WideFromUtf8("a\xC3") == L"a\uFFFD");
}
