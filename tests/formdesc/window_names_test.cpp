// A description checked against the names of its window class: each kind of
// name the class lacks, or has for another class, is reported at its file,
// line and column. The window class here is made up for the test.
#include <gtest/gtest.h>

#include <string>

#include "formdesc/program_classes.h"
#include "formdesc/window_names.h"

using namespace formdesc;

namespace {

constexpr TFieldName kProbeFields[] = {{"Go", "TButton"}, {"Field", "TEdit"}};
constexpr std::string_view kProbeHandlers[] = {"GoClick"};
constexpr TWindowNames kProbeNames = {"Probe", "TProbe", kProbeFields, kProbeHandlers};

void Check(std::string_view text) {
    CheckNames(ReadForm(text, "probe.form"), kProbeNames, "probe.form");
}

// The probe's description with Go of class `goClass` and its click bound to
// `handler`, and `extra` before its last line.
std::string Probe(std::string_view extra, std::string_view goClass = "TButton", std::string_view handler = "GoClick") {
    return "object Probe: TProbe\n"
           "  object Go: " +
           std::string(goClass) + "\n    OnClick = " + std::string(handler) +
           "\n  end\n  object Field: TEdit\n  end\n" + std::string(extra) + "end\n";
}

}  // namespace

TEST(WindowNames, ADescriptionNamingWhatTheClassHasPasses) {
    EXPECT_NO_THROW(Check(Probe("")));
}

TEST(WindowNames, FaultsNameTheirPlace) {
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {Probe("  object Extra: TLabel\n  end\n"), "probe.form:7:3: the window class has no field named Extra"},
        {Probe("", "TButton", "Missing"), "probe.form:3:15: the window class has no handler named Missing"},
        {Probe("", "TCheckBox"), "probe.form:2:3: the field Go is not of class TCheckBox"},
        {"object Probe: TProbe\n  object Go: TButton\n  end\nend\n",
         "probe.form:1:1: the form has no object for the field Field"},
        {"object Other: TProbe\nend\n", "probe.form:1:1: the form is named Other, expected Probe"},
        {"object Probe: TOther\nend\n", "probe.form:1:1: the form is of class TOther, expected TProbe"},
    };
    for (const auto& c : cases) {
        try {
            Check(c.text);
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const TFormError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}
