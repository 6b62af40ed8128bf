// The main window driven as a user drives it: layout, variables and the
// buttons' enabled states, generating, starting over, and the message boxes.
#include <string>

#include "forms/win_text.h"
#include "window_fixture.h"

using namespace uitest;

namespace {

struct TPlaced {
    const char* Name;
    const char* Parent;  // nullptr: the window itself
    int Left, Top, Width, Height;
};

const TPlaced kMainLayout[] = {
    {"BoxVariables", nullptr, 304, 8, 201, 297},
    {"BoxVariableAdd", "BoxVariables", 8, 16, 185, 81},
    {"EditVariableName", "BoxVariableAdd", 8, 16, 57, 21},
    {"Label1", "BoxVariableAdd", 72, 16, 9, 20},
    {"VariableAddButton", "BoxVariableAdd", 8, 48, 169, 25},
    {"EditVariableValue", "BoxVariableAdd", 88, 16, 89, 21},
    {"BoxVariableList", "BoxVariables", 8, 104, 185, 185},
    {"ListBoxVariableList", "BoxVariableList", 8, 16, 169, 97},
    {"DelVarBtn", "BoxVariableList", 8, 120, 169, 25},
    {"ClrVarBtn", "BoxVariableList", 8, 152, 169, 25},
    {"BoxDescriptionCreation", nullptr, 8, 8, 289, 297},
    {"BoxDescriptionWindow", "BoxDescriptionCreation", 8, 16, 273, 137},
    {"DescriptionText", "BoxDescriptionWindow", 8, 16, 257, 113},
    {"BoxDescriptionOptions", "BoxDescriptionCreation", 8, 160, 273, 73},
    {"ChkBoxReplaceToN", "BoxDescriptionOptions", 8, 16, 209, 17},
    {"ChkBoxExtendDescr", "BoxDescriptionOptions", 8, 32, 241, 17},
    {"ChkBoxCopyToBuffer", "BoxDescriptionOptions", 8, 48, 201, 17},
    {"BoxDescriptionGeneration", "BoxDescriptionCreation", 8, 240, 273, 49},
    {"GenerateDescrBtn", "BoxDescriptionGeneration", 8, 16, 121, 25},
    {"BtnResetAll", "BoxDescriptionGeneration", 144, 16, 121, 25},
    {"BoxTotalDescr", nullptr, 8, 312, 497, 129},
    {"DescrMemo", "BoxTotalDescr", 8, 16, 481, 105},
};

forms::TControl& Control(const forms::TForm& form, const char* name) {
    auto* control = dynamic_cast<forms::TControl*>(form.FindComponent(name));
    if (!control) throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

void ExpectLayout(const forms::TForm& form, const TPlaced* begin, const TPlaced* end) {
    for (const TPlaced* p = begin; p != end; ++p) {
        const forms::TControl& control = Control(form, p->Name);
        HWND expectedParent = p->Parent ? Control(form, p->Parent).Handle() : form.Handle();
        EXPECT_EQ(GetParent(control.Handle()), expectedParent) << p->Name;
        const auto place = PlaceInParent(control.Handle());
        const UINT dpi = form.Dpi();
        EXPECT_EQ(place.Left, forms::ScaleForDpi(p->Left, dpi)) << p->Name << " at " << dpi << " DPI";
        EXPECT_EQ(place.Top, forms::ScaleForDpi(p->Top, dpi)) << p->Name;
        EXPECT_EQ(place.Width, forms::ScaleForDpi(p->Width, dpi)) << p->Name;
        EXPECT_EQ(place.Height, forms::ScaleForDpi(p->Height, dpi)) << p->Name;
    }
}

}  // namespace

class MainWindow : public WindowTest {
protected:
    void SetVariable(const std::string& name, const std::string& value) {
        Form1->EditVariableName->SetText(name);
        Form1->EditVariableValue->SetText(value);
    }

    std::vector<TSeenBox> Press(const forms::TControl& button) {
        return Act([&] { ClickButton(button); });
    }

    void AddVariable(const std::string& name, const std::string& value) {
        SetVariable(name, value);
        ASSERT_TRUE(Press(*Form1->VariableAddButton).empty());
    }

    std::string Generate() {
        EXPECT_TRUE(Press(*Form1->GenerateDescrBtn).empty());
        return Form1->DescrMemo->Text();
    }
};

TEST_F(MainWindow, WindowAndControlsAreWhereTheFormSaysScaledForTheDpi) {
    RECT outer{};
    GetWindowRect(Form1->Handle(), &outer);
    EXPECT_EQ(outer.left, Scaled(267, *Form1));
    EXPECT_EQ(outer.top, Scaled(209, *Form1));
    EXPECT_EQ(outer.right - outer.left, Scaled(526, *Form1));
    EXPECT_EQ(outer.bottom - outer.top, Scaled(506, *Form1));
    EXPECT_EQ(Form1->Caption(), "Lorvane v1.00");
    ExpectLayout(*Form1, std::begin(kMainLayout), std::end(kMainLayout));

    const int rowHeight = static_cast<int>(SendMessageW(Form1->ListBoxVariableList->Handle(), LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(rowHeight, Scaled(13, *Form1));
}

TEST_F(MainWindow, ResizingTheWindowMovesNoControl) {
    for (const auto& [width, height] : {std::pair{900, 700}, std::pair{300, 200}}) {
        SetWindowPos(Form1->Handle(), nullptr, 0, 0, Scaled(width, *Form1), Scaled(height, *Form1),
                     SWP_NOMOVE | SWP_NOZORDER);
        Pump();
        ExpectLayout(*Form1, std::begin(kMainLayout), std::end(kMainLayout));
    }
}

TEST_F(MainWindow, MovingToAMonitorOfAnotherDpiRescalesEverything) {
    const UINT newDpi = Form1->Dpi() == 144 ? 192 : 144;
    RECT suggested{10, 20, 10 + forms::ScaleForDpi(526, newDpi), 20 + forms::ScaleForDpi(506, newDpi)};
    SendMessageW(Form1->Handle(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(newDpi, newDpi),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(Form1->Dpi(), newDpi);
    ExpectLayout(*Form1, std::begin(kMainLayout), std::end(kMainLayout));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Form1->Label1->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -forms::ScaleForDpi(16, newDpi));
}

TEST_F(MainWindow, StartsEmptyWithTheGivenControlsDisabledAndTheMenu) {
    EXPECT_EQ(Form1->DescriptionText->Text(), "");
    EXPECT_EQ(Form1->DescrMemo->Text(), "");
    EXPECT_EQ(Form1->ListBoxVariableList->Count(), 0);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
    EXPECT_FALSE(Form1->ChkBoxCopyToBuffer->Enabled());
    EXPECT_TRUE(Form1->VariableAddButton->Enabled());
    EXPECT_TRUE(GetWindowLongW(Form1->DescrMemo->Handle(), GWL_STYLE) & ES_READONLY);

    HMENU bar = GetMenu(Form1->Handle());
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    const char* captions[] = {"Файл", "Правка", "Справка"};
    const bool grayed[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(bar, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        EXPECT_EQ(forms::Utf8FromWide(text), captions[i]);
        EXPECT_EQ((GetMenuState(bar, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0, grayed[i]) << i;
    }
    wchar_t about[64] = {};
    GetMenuStringW(GetSubMenu(bar, 2), 0, about, 64, MF_BYPOSITION);
    EXPECT_EQ(forms::Utf8FromWide(about), "О программе");
}

TEST_F(MainWindow, RejectedVariablesShowTheirMessageAndKeepWhatWasTyped) {
    struct Case {
        const char* name;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"", "", "Имя и значение переменной не могут пустовать!"},
        {"", "10", "Имя переменной не может быть пустым!"},
        {"hp", "", "Значение переменной не может быть пустым!"},
    };
    for (const auto& c : cases) {
        SetVariable(c.name, c.value);
        const auto boxes = Press(*Form1->VariableAddButton);
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0].Caption, "Lorvane");
        EXPECT_EQ(boxes[0].Text, c.message);
        EXPECT_TRUE(boxes[0].OwnerDisabled) << "the box is modal";
        EXPECT_TRUE(boxes[0].TextFits) << "no character of the message is cut off";
        EXPECT_EQ(Form1->EditVariableName->Text(), c.name);
        EXPECT_EQ(Form1->EditVariableValue->Text(), c.value);
        EXPECT_EQ(Form1->ListBoxVariableList->Count(), 0);
        EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
    }
    EXPECT_TRUE(IsWindowEnabled(Form1->Handle())) << "usable again after the box";
}

TEST_F(MainWindow, VariableButtonsFollowTheListAsTheUserWorks) {
    auto& list = *Form1->ListBoxVariableList;
    AddVariable("  ", "x");
    AddVariable("a=b", "c");
    EXPECT_EQ(list.Item(0), "  =x");
    EXPECT_EQ(list.Item(1), "a=b=c");
    EXPECT_EQ(Form1->EditVariableName->Text(), "");
    EXPECT_EQ(Form1->EditVariableValue->Text(), "");
    EXPECT_TRUE(Form1->ClrVarBtn->Enabled());
    EXPECT_FALSE(Form1->DelVarBtn->Enabled()) << "adding leaves it alone";

    // Deleting with no row selected removes nothing and disables only itself.
    Form1->DelVarBtn->SetEnabled(true);
    Press(*Form1->DelVarBtn);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_TRUE(Form1->ClrVarBtn->Enabled());

    // A mouse click on a row enables "Удалить переменную", which removes it.
    Act([&] { ClickListRow(list.Handle(), 1); });
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());
    Press(*Form1->DelVarBtn);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0), "  =x");
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_TRUE(Form1->ClrVarBtn->Enabled());

    // The arrow keys change the selection just as well.
    list.SetFocus();
    Act([&] { PressKey(list.Handle(), VK_DOWN); });
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());

    // Clearing keeps "Удалить переменную" enabled; pressing it then removes
    // nothing, disables it, and the empty list disables "Очистить" too.
    Press(*Form1->ClrVarBtn);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());
    Press(*Form1->DelVarBtn);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
}

TEST_F(MainWindow, TypingARowsFirstLetterSelectsItAndCounts) {
    AddVariable("alpha", "1");
    AddVariable("beta", "2");
    Form1->ListBoxVariableList->SetFocus();
    Act([&] { TypeText(Form1->ListBoxVariableList->Handle(), L"b"); });
    EXPECT_EQ(Form1->ListBoxVariableList->ItemIndex(), 1);
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());
}

TEST_F(MainWindow, GeneratesTheFinishedLineIntoTheResultBox) {
    EXPECT_EQ(Generate(), "\r\n") << "empty description, no variables";

    Form1->DescriptionText->SetText("Сила: str\r\nМана: mp\r\n\r\nКонец");
    AddVariable("str", "15");
    AddVariable("mp", "Много");
    EXPECT_EQ(Generate(), "Сила: 15Мана: МногоКонец\r\n");

    Act([] { ClickButton(*Form1->ChkBoxReplaceToN); });
    EXPECT_TRUE(Form1->ChkBoxReplaceToN->Checked());
    EXPECT_EQ(Generate(), "Сила: 15|nМана: Много|n|nКонец\r\n");

    Act([] { ClickButton(*Form1->ChkBoxExtendDescr); });
    const std::string expected = "Cилa: 15|nMaнa: Mнoгo|n|nKoнeц\r\n";
    EXPECT_EQ(Generate(), expected);
    EXPECT_EQ(Generate(), expected) << "the box is emptied before each result";
}

TEST_F(MainWindow, LineBreaksPastedFromElsewhereAndLongTextsLoseNothing) {
    // 2,000 lines of 60 characters: far past the edit control's usual 32,767.
    std::string text;
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        const std::string line = "line " + std::to_string(i) + std::string(60 - 5 - std::to_string(i).size(), 'x');
        text += line + "\n";  // bare LF, as pasted from another program
        expected += line + (i + 1 < 2000 ? "|n" : "");
    }
    Form1->DescriptionText->SetFocus();
    Act([&] { Form1->DescriptionText->SetText(""); });
    // Paste it, as a user would.
    ASSERT_TRUE(OpenClipboard(Form1->Handle()));
    EmptyClipboard();
    const std::wstring wide = forms::WideFromUtf8(text);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(Form1->DescriptionText->Handle(), WM_PASTE, 0, 0);
    EXPECT_GT(Form1->DescriptionText->Text().size(), 100000u);

    Form1->ChkBoxReplaceToN->SetChecked(true);
    EXPECT_EQ(Generate(), expected + "\r\n");
}

TEST_F(MainWindow, RunawayVariablesGiveAMessageNotACrash) {
    Form1->DescriptionText->SetText("a");
    for (int i = 0; i < 40; ++i) Form1->ListBoxVariableList->AddItem("a=aa");
    Form1->DescrMemo->SetText("old");
    const auto boxes = Press(*Form1->GenerateDescrBtn);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Описание получается слишком длинным!");
    EXPECT_EQ(boxes[0].Caption, "Lorvane");
    EXPECT_EQ(Form1->DescrMemo->Text(), "");
    EXPECT_EQ(Form1->DescriptionText->Text(), "a") << "nothing typed is lost";
}

TEST_F(MainWindow, StartingOverClearsOnlyTheDescriptionAndOptions) {
    Form1->DescriptionText->SetText("text");
    Form1->ChkBoxReplaceToN->SetChecked(true);
    Form1->ChkBoxExtendDescr->SetChecked(true);
    Form1->EditVariableName->SetText("n");
    Form1->EditVariableValue->SetText("v");
    AddVariable("k", "1");
    Form1->EditVariableName->SetText("n");
    Form1->DescrMemo->SetText("result\r\n");

    Press(*Form1->BtnResetAll);
    EXPECT_EQ(Form1->DescriptionText->Text(), "");
    EXPECT_FALSE(Form1->ChkBoxReplaceToN->Checked());
    EXPECT_FALSE(Form1->ChkBoxExtendDescr->Checked());
    EXPECT_FALSE(Form1->ChkBoxCopyToBuffer->Checked());
    EXPECT_FALSE(Form1->ChkBoxCopyToBuffer->Enabled());
    EXPECT_EQ(Form1->DescrMemo->Text(), "result\r\n");
    EXPECT_EQ(Form1->ListBoxVariableList->Count(), 1);
    EXPECT_EQ(Form1->EditVariableName->Text(), "n");
}

TEST_F(MainWindow, CtrlASelectsAllInEditsAndMemos) {
    for (forms::TCustomEdit* edit :
         {static_cast<forms::TCustomEdit*>(Form1->DescriptionText), static_cast<forms::TCustomEdit*>(Form1->DescrMemo),
          static_cast<forms::TCustomEdit*>(Form1->EditVariableName)}) {
        edit->SetText("first\r\nsecond");
        edit->SetFocus();
        SendMessageW(edit->Handle(), EM_SETSEL, 0, 0);
        Act([&] { PostMessageW(edit->Handle(), WM_CHAR, 1, 1); });
        DWORD start = 0, end = 0;
        SendMessageW(edit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << edit->Name();
        EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(edit->Handle()))) << edit->Name();
        EXPECT_EQ(edit->Text(), "first\r\nsecond") << "no control character typed into " << edit->Name();
    }
}

TEST_F(MainWindow, TabWalksTheControlsInTabOrder) {
    Form1->BoxVariables->SetFocus();
    const forms::TControl* expected[] = {
        Form1->EditVariableName, Form1->VariableAddButton, Form1->EditVariableValue, Form1->ListBoxVariableList,
        Form1->DescriptionText,  Form1->ChkBoxReplaceToN,  Form1->ChkBoxExtendDescr, Form1->GenerateDescrBtn,
        Form1->BtnResetAll,      Form1->DescrMemo,         Form1->EditVariableName,
    };
    Form1->EditVariableName->SetFocus();
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        Act([] { PressKey(GetFocus(), VK_TAB); });
        EXPECT_EQ(GetFocus(), expected[i]->Handle()) << "after " << expected[i - 1]->Name();
    }
}

TEST_F(MainWindow, EnterPressesTheFocusedButton) {
    SetVariable("k", "v");
    Form1->VariableAddButton->SetFocus();
    Act([] { PressKey(GetFocus(), VK_RETURN); });
    EXPECT_EQ(Form1->ListBoxVariableList->Count(), 1);
}
