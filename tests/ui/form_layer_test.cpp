// The form layer on its own: faulty descriptions, the factories of the
// control classes, handlers that fail, the pointer's events, the popup that
// a key or a click takes away, and text at the window-system edge.
#include <stdexcept>
#include <vector>

#include "formdesc/program_classes.h"
#include "forms/application.h"
#include "forms/control_factories.h"
#include "forms/form_bindings.h"
#include "forms/popup.h"
#include "forms/win_text.h"
#include "ui_driver.h"
#include "window_fixture.h"

using namespace uitest;

namespace {

class TProbeForm : public forms::TForm {
public:
    TProbeForm(std::string_view text, const forms::TBindingTable& bindings) : TForm("Probe") {
        LoadFromText(text, "probe.form", bindings, nullptr);
    }
    forms::TButton* Go = nullptr;
    forms::TEdit* Field = nullptr;
    int clicks = 0;
    void GoClick() {
        ++clicks;
        throw std::runtime_error("boom");
    }
};

constexpr formdesc::TFieldName kProbeFields[] = {{"Go", "TButton"}, {"Field", "TEdit"}};
constexpr std::string_view kProbeHandlers[] = {"GoClick"};

#define PROBE_FIELDS(FIELD) FIELD(TButton, Go) FIELD(TEdit, Field)
#define PROBE_HANDLERS(HANDLER) HANDLER(GoClick)

const forms::TBindingTable& ProbeBindings() {
    static constexpr forms::TBindingTable table = {
        {"Probe", "TProbe", kProbeFields, kProbeHandlers},
        [](forms::TForm& form, std::size_t index, forms::TComponent& component) {
            LORVANE_BIND_FIELDS(TProbeForm, PROBE_FIELDS)
        },
        [](forms::TForm& form, std::size_t index) { LORVANE_CALL_HANDLERS(TProbeForm, PROBE_HANDLERS) }};
    return table;
}

std::string Probe(std::string_view extra, std::string_view handler = "GoClick") {
    return "object Probe: TProbe\n"
           "  object Go: TButton\n    Bounds = 0, 0, 50, 20\n    OnClick = " +
           std::string(handler) + "\n  end\n  object Field: TEdit\n  end\n" + std::string(extra) + "end\n";
}

// The program's windows of the form layer's window class.
int FormWindowCount() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM counted) {
            wchar_t name[32] = {};
            GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
            if (lstrcmpW(name, L"LorvaneForm") == 0) ++*reinterpret_cast<int*>(counted);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace

// Every kind of fault is the form reader's to find (tests/formdesc); the
// window reports what it finds and makes nothing of a faulty description.
TEST(FormBinding, AFaultyDescriptionMakesNoWindow) {
    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {Probe("  object Knob: TSlider\n  end\n"), "probe.form:8:3: unknown class TSlider"},
        {Probe("  object Extra: TLabel\n  end\n"), "probe.form:8:3: the window class has no field named Extra"},
        {Probe("", "Missing"), "probe.form:4:15: the window class has no handler named Missing"},
    };
    forms::Application().SetTitle("Lorvane");
    const int windowsBefore = FormWindowCount();
    for (const auto& c : cases) {
        try {
            TProbeForm form(c.text, ProbeBindings());
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const formdesc::TFormError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
        EXPECT_EQ(FormWindowCount(), windowsBefore) << c.says;
    }
}

// The form reader's classes and the window's factories are two tables; a
// control class without a factory would fail only when a form names it.
TEST(FormBinding, EveryControlClassHasAFactory) {
    for (const formdesc::TClassRules* rules : formdesc::ProgramClasses()) {
        const forms::TControlFactory* factory = forms::FindControlFactory(*rules);
        if (rules->Kind == formdesc::TClassKind::Control)
            EXPECT_NE(factory, nullptr) << rules->Name;
        else
            EXPECT_EQ(factory, nullptr) << rules->Name << " is built by the form";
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

// The pointer's messages to a control reach the form as events with meaning:
// it rested on the control (and where), or it left. A rest with a button held
// down is none.
TEST(FormPointer, RestAndLeaveAreEvents) {
    forms::Application().SetTitle("Lorvane");
    TProbeForm form(Probe(""), ProbeBindings());
    form.Show();
    std::vector<std::string> events;
    form.Field->SetOnPointerRest(
        [&](POINT at) { events.push_back("rest " + std::to_string(at.x) + "," + std::to_string(at.y)); });
    form.Field->SetOnPointerLeave([&] { events.push_back("leave"); });
    const HWND field = form.Field->Handle();
    SendMessageW(field, WM_MOUSEMOVE, 0, MAKELPARAM(7, 5));
    SendMessageW(field, WM_MOUSEHOVER, 0, MAKELPARAM(7, 5));
    SendMessageW(field, WM_MOUSEHOVER, MK_LBUTTON, MAKELPARAM(9, 5));
    SendMessageW(field, WM_MOUSELEAVE, 0, 0);
    SendMessageW(field, WM_MOUSEHOVER, 0, MAKELPARAM(3, 4));
    EXPECT_EQ(events, (std::vector<std::string>{"rest 7,5", "leave", "rest 3,4"}));

    events.clear();
    form.Field->SetOnPointerRest(nullptr);
    form.Field->SetOnPointerLeave(nullptr);
    SendMessageW(field, WM_MOUSEHOVER, 0, MAKELPARAM(7, 5));
    SendMessageW(field, WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(events.empty());
}

// A key or a click anywhere in a form takes its popup away, once, in the step
// before the message is dispatched; the pointer's moves, keys let go and
// typed characters leave it.
TEST(FormPopup, AKeyOrAClickTakesItAwayOnce) {
    struct TCountingPopup final : forms::TPopup {
        int Dismissals = 0;
        void Dismiss() override { ++Dismissals; }
    };
    forms::Application().SetTitle("Lorvane");
    TProbeForm form(Probe(""), ProbeBindings());
    form.Show();
    const HWND field = form.Field->Handle();
    struct Case {
        const char* name;
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        int dismissals;
    };
    const Case cases[] = {
        {"a key in a control", field, WM_KEYDOWN, VK_SHIFT, 1},
        {"a system key", field, WM_SYSKEYDOWN, VK_SHIFT, 1},
        {"a click on a control", field, WM_LBUTTONDOWN, MK_LBUTTON, 1},
        {"a right click on a button", form.Go->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, 1},
        {"a click on the frame", form.Handle(), WM_NCRBUTTONDOWN, HTNOWHERE, 1},
        {"a wheel turn", field, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 1},
        {"a pointer move", field, WM_MOUSEMOVE, 0, 0},
        {"a key let go", field, WM_KEYUP, VK_SHIFT, 0},
        {"a button let go", field, WM_LBUTTONUP, 0, 0},
        {"a typed character", field, WM_CHAR, L'a', 0},
    };
    for (const auto& c : cases) {
        TCountingPopup popup;
        form.SetShownPopup(&popup);
        MSG msg{c.hwnd, c.message, c.wParam, 0, 0, {}};
        forms::Application().DispatchOne(msg);
        Pump();
        EXPECT_EQ(popup.Dismissals, c.dismissals) << c.name;
        EXPECT_EQ(form.ShownPopup(), c.dismissals == 1 ? nullptr : &popup) << c.name;
        form.SetShownPopup(nullptr);
    }
}

TEST(WinText, RoundTripsEverythingAnEditCanHold) {
    const std::wstring texts[] = {
        L"",
        L"plain",
        L"Привет, мир",
        L"\U0001F600 emoji",
        L"mixed \u00e9\u4e2d\U00010348",
    };
    for (const auto& text : texts) EXPECT_TRUE(forms::WideFromUtf8(forms::Utf8FromWide(text)) == text);
    // A surrogate without its partner is no character. Going to UTF-8 it
    // keeps its three-byte form, so that the check of well-formed text can
    // name it; coming back, each of those three bytes begins no well-formed
    // sequence and is shown as the replacement character.
    const std::wstring loneHigh = std::wstring(1, static_cast<wchar_t>(0xD800)) + L"lone high";
    EXPECT_EQ(forms::Utf8FromWide(loneHigh), "\xED\xA0\x80lone high");
    EXPECT_TRUE(forms::WideFromUtf8(forms::Utf8FromWide(loneHigh)) == L"\uFFFD\uFFFD\uFFFDlone high");
    const std::wstring loneLow = L"lone low " + std::wstring(1, static_cast<wchar_t>(0xDC01));
    EXPECT_EQ(forms::Utf8FromWide(loneLow), "lone low \xED\xB0\x81");
    EXPECT_TRUE(forms::WideFromUtf8(forms::Utf8FromWide(loneLow)) == L"lone low \uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(forms::Utf8FromWide(L"Привет"), "Привет");
    // Broken UTF-8 becomes the replacement character, never a crash.
    EXPECT_TRUE(forms::WideFromUtf8("a\xC3") == L"a\uFFFD");
}

namespace {

// The rows as the list box window itself holds them.
std::vector<std::string> WindowRows(HWND list) {
    std::vector<std::string> rows;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring row(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row.data()));
        rows.push_back(forms::Utf8FromWide(row));
    }
    return rows;
}

}  // namespace

class ListBoxRows : public WindowTest {};

// The list reads its rows from a copy it keeps; whoever changes the window's
// rows, and however, the copy says what the window holds.
TEST_F(ListBoxRows, FollowEveryChangeToTheWindow) {
    forms::TListBox& list = *Form1->ListBoxVariableList;
    const HWND hwnd = list.Handle();
    auto send = [&](UINT message, WPARAM wParam, const wchar_t* text) {
        SendMessageW(hwnd, message, wParam, reinterpret_cast<LPARAM>(text));
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"added by the control", [&] { list.AddItem("a=1"); }},
        {"added from outside", [&] { send(LB_ADDSTRING, 0, L"б=2"); }},
        {"inserted first", [&] { send(LB_INSERTSTRING, 0, L"c=3"); }},
        {"inserted last", [&] { send(LB_INSERTSTRING, static_cast<WPARAM>(-1), L"d=4"); }},
        {"inserted past the end (refused)", [&] { send(LB_INSERTSTRING, 99, L"e=5"); }},
        {"deleted in the middle", [&] { send(LB_DELETESTRING, 1, nullptr); }},
        {"deleted past the end (refused)", [&] { send(LB_DELETESTRING, 99, nullptr); }},
        {"deleted by the control", [&] { list.DeleteItem(0); }},
        {"files and drives listed", [&] { send(LB_DIR, DDL_DRIVES | DDL_EXCLUSIVE, L"*"); }},
        {"added after that", [&] { send(LB_ADDSTRING, 0, L"f=6"); }},
        {"emptied from outside", [&] { send(LB_RESETCONTENT, 0, nullptr); }},
        {"added to the empty list", [&] { list.AddItem("g=7"); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        const auto rows = WindowRows(hwnd);
        EXPECT_EQ(list.Items(), rows) << what;
        EXPECT_EQ(list.Count(), static_cast<int>(rows.size())) << what;
    }
}
