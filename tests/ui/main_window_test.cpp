// The main window driven as a user drives it: what it shows after start-up,
// variables and the buttons' enabled states, generating, the result's size,
// starting over, the keyboard, and the message boxes.
#include <string>
#include <vector>

#include "forms/win_text.h"
#include "window_fixture.h"

using namespace uitest;

namespace {

// The messages a rejected variable gives, and what was typed for it.
struct TRejection {
    const char* Name;
    const char* Value;
    const char* Message;
};

// Each case leaves a different field empty, so each of the window's three rejection messages is
// reached once; the DPI test reuses the table for the same reason.
const TRejection kRejections[] = {
    {"", "", "Имя и значение переменной не могут пустовать!"},
    {"", "10", "Имя переменной не может быть пустым!"},
    {"hp", "", "Значение переменной не может быть пустым!"},
};

constexpr char kResultCaption[] = "Готовое описание";
constexpr char kNoBreakSpace[] = "\u00A0";

// What the result box's caption reads: the no-break spaces after it only
// make room for its last letter.
std::string ResultCaption() {
    std::string caption = Form1->BoxTotalDescr->Text();
    while (caption.ends_with(kNoBreakSpace)) caption.resize(caption.size() - std::size(kNoBreakSpace) + 1);
    return caption;
}

}  // namespace

class MainWindow : public WindowTest {
protected:
    // The texts are set directly, not typed, so nothing but the later button press can raise a
    // message box.
    void SetVariable(const std::string& name, const std::string& value) {
        Form1->EditVariableName->SetText(name);
        Form1->EditVariableValue->SetText(value);
    }

    // Act collects every message box that appears while the click is handled; an empty vector
    // means the window showed none.
    std::vector<TSeenBox> Press(const forms::TControl& button) {
        return Act([&] { ClickButton(button); });
    }

    void AddVariable(const std::string& name, const std::string& value) {
        SetVariable(name, value);
        // ASSERT_* needs a void function, which AddVariable is; a failure stops only this helper,
        // and the caller goes on with whatever the list then holds.
        ASSERT_TRUE(Press(*Form1->VariableAddButton).empty());
    }

    std::string Generate() {
        // Generate returns a string, so it cannot use ASSERT_* and only records a failure.
        EXPECT_TRUE(Press(*Form1->GenerateDescrBtn).empty());
        return Form1->DescrMemo->Text();
    }
};

TEST_F(MainWindow, ResizingTheWindowMovesNoControl) {
    for (const auto& [width, height] : {std::pair{900, 700}, std::pair{300, 200}}) {
        // SWP_NOMOVE and SWP_NOZORDER change only the size; Pump then lets the window handle the
        // resize before the layout is compared with its description.
        SetWindowPos(Form1->Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        Pump();
        ExpectLaidOutAsDescribed(*Form1, MainDescription());
    }
}

TEST_F(MainWindow, StartsEmptyWithNothingTicked) {
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(aboutForm->Visible());
    EXPECT_EQ(Form1->DescriptionText->Text(), "");
    EXPECT_EQ(Form1->DescrMemo->Text(), "");
    EXPECT_EQ(Form1->EditVariableName->Text(), "");
    EXPECT_EQ(Form1->EditVariableValue->Text(), "");
    EXPECT_EQ(Form1->ListBoxVariableList->Count(), 0);
    // The box's name goes into the failure message, so the one left ticked can be told apart.
    for (const forms::TCheckBox* box : {Form1->ChkBoxReplaceToN, Form1->ChkBoxExtendDescr, Form1->ChkBoxCopyToBuffer})
        EXPECT_FALSE(box->Checked()) << box->Name();
    EXPECT_EQ(Form1->BoxTotalDescr->Text(), kResultCaption);
}

TEST_F(MainWindow, TheKeyboardStartsInTheFirstControl) {
    EXPECT_EQ(GetFocus(), Form1->EditVariableName->Handle());
    // The keys are sent to whatever has focus, so the text can only land in the name box if focus
    // really started there.
    Act([] { TypeText(GetFocus(), L"hp"); });
    EXPECT_EQ(Form1->EditVariableName->Text(), "hp") << "the first keys typed go to the name box";
}

TEST_F(MainWindow, RejectedVariablesShowTheirMessageAndKeepWhatWasTyped) {
    for (const auto& c : kRejections) {
        SetVariable(c.Name, c.Value);
        const auto boxes = Press(*Form1->VariableAddButton);
        ASSERT_EQ(boxes.size(), 1u) << c.Message;
        EXPECT_EQ(boxes[0].Caption, "Lorvane");
        EXPECT_EQ(boxes[0].Text, c.Message);
        // OwnerDisabled shows the main window was disabled while the box was open.
        EXPECT_TRUE(boxes[0].OwnerDisabled) << "the box is modal";
        EXPECT_EQ(Form1->EditVariableName->Text(), c.Name);
        EXPECT_EQ(Form1->EditVariableValue->Text(), c.Value);
        EXPECT_EQ(Form1->ListBoxVariableList->Count(), 0);
        // The list stays empty after a rejection, so the clear button must stay disabled too.
        EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
    }
    // Checked once after every box has closed: the owner is enabled again.
    EXPECT_TRUE(IsWindowEnabled(Form1->Handle())) << "usable again after the box";
}

// The message box sizes itself from its text in its own font, which depends
// on the DPI; every message the window gives, and a long one, shows whole.
class DpiMessageBox : public MainWindow {};

TEST_F(DpiMessageBox, EveryMessageShowsWhole) {
    std::vector<TSeenBox> seen;
    for (const auto& c : kRejections) {
        SetVariable(c.Name, c.Value);
        for (const auto& box : Press(*Form1->VariableAddButton)) seen.push_back(box);
    }
    SetVariable("", "");
    Form1->DescriptionText->SetText("a");
    // Forty rows each turning a into aa push the generation into its growth-limit message, the
    // fourth box collected.
    for (int i = 0; i < 40; ++i) Form1->ListBoxVariableList->AddItem("a=aa");
    for (const auto& box : Press(*Form1->GenerateDescrBtn)) seen.push_back(box);
    std::string longText;
    // Forty numbered words make a message much longer than one line, so the box has to wrap it.
    for (int i = 0; i < 40; ++i) longText += "слово" + std::to_string(i) + " ";
    for (const auto& box : Act([&] { forms::Application().ShowMessage(longText + "конец!"); })) seen.push_back(box);

    // Three rejections, the growth-limit message and the long message: five boxes in all.
    ASSERT_EQ(seen.size(), std::size(kRejections) + 2);
    for (const auto& box : seen) {
        EXPECT_EQ(box.Caption, "Lorvane");
        EXPECT_FALSE(box.Text.empty());
        EXPECT_TRUE(box.TextFits) << "cut off at " << Form1->Dpi() << " DPI: " << box.Text;
    }
    EXPECT_EQ(seen.back().Text, longText + "конец!");
}

TEST_F(MainWindow, VariableButtonsFollowTheListAsTheUserWorks) {
    auto& list = *Form1->ListBoxVariableList;
    // A name of spaces counts as not empty, and an '=' inside a name is stored as typed, giving
    // "a=b=c".
    AddVariable("  ", "x");
    AddVariable("a=b", "c");
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"  =x", "a=b=c"}));
    EXPECT_EQ(Form1->EditVariableName->Text(), "");
    EXPECT_EQ(Form1->EditVariableValue->Text(), "");
    EXPECT_TRUE(Form1->ClrVarBtn->Enabled());
    EXPECT_FALSE(Form1->DelVarBtn->Enabled()) << "adding leaves it alone";

    // Deleting with no row selected removes nothing and disables only itself.
    Form1->DelVarBtn->SetEnabled(true);
    // The button is enabled by hand first, since nothing in the window enables it without a
    // selection.
    Press(*Form1->DelVarBtn);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_TRUE(Form1->ClrVarBtn->Enabled());

    // A mouse click on a row enables "Удалить переменную", which removes it.
    Act([&] { ClickListRow(list.Handle(), 1); });
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());
    Press(*Form1->DelVarBtn);
    ASSERT_EQ(list.Items(), std::vector<std::string>{"  =x"});
    // Deleting the selected row also clears the selection, which disables the button again.
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_TRUE(Form1->ClrVarBtn->Enabled());

    // The arrow keys change the selection just as well.
    list.SetFocus();
    // With no row selected, the down arrow selects row 0, and the selection change enables the
    // delete button as a click does.
    Act([&] { PressKey(list.Handle(), VK_DOWN); });
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());

    // Clearing keeps "Удалить переменную" enabled; pressing it then removes
    // nothing, disables it, and the empty list disables "Очистить" too.
    Press(*Form1->ClrVarBtn);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
    // Clearing leaves the delete button as it was; only the next press of it finds no selection
    // and disables it.
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());
    Press(*Form1->DelVarBtn);
    EXPECT_FALSE(Form1->DelVarBtn->Enabled());
    EXPECT_FALSE(Form1->ClrVarBtn->Enabled());
}

TEST_F(MainWindow, TypingARowsFirstLetterSelectsItAndCounts) {
    AddVariable("alpha", "1");
    AddVariable("beta", "2");
    Form1->ListBoxVariableList->SetFocus();
    // The list box's own first-letter search moves the selection to "beta=2", row 1.
    Act([&] { TypeText(Form1->ListBoxVariableList->Handle(), L"b"); });
    EXPECT_EQ(Form1->ListBoxVariableList->ItemIndex(), 1);
    EXPECT_TRUE(Form1->DelVarBtn->Enabled());
}

TEST_F(MainWindow, GeneratesTheFinishedLineIntoTheResultBox) {
    // Even with nothing to generate, the result still ends in CR LF.
    EXPECT_EQ(Generate(), "\r\n") << "empty description, no variables";

    Form1->DescriptionText->SetText("Сила: str\r\nМана: mp\r\n\r\nКонец");
    AddVariable("str", "15");
    AddVariable("mp", "Много");
    // Without the option, each line break is dropped and the empty line yields nothing: "Сила:
    // 15", "Мана: Много" and "Конец" run together.
    EXPECT_EQ(Generate(), "Сила: 15Мана: МногоКонец\r\n");

    Act([] { ClickButton(*Form1->ChkBoxReplaceToN); });
    EXPECT_TRUE(Form1->ChkBoxReplaceToN->Checked());
    // With the option, each break becomes "|n", so the empty line gives two in a row.
    EXPECT_EQ(Generate(), "Сила: 15|nМана: Много|n|nКонец\r\n");

    Act([] { ClickButton(*Form1->ChkBoxExtendDescr); });
    const std::string expected = "Cилa: 15|nMaнa: Mнoгo|n|nKoнeц\r\n";
    EXPECT_EQ(Generate(), expected);
    // A second run gives the same text, so the result replaces the box's contents instead of being
    // added to them.
    EXPECT_EQ(Generate(), expected) << "the box is emptied before each result";
}

TEST_F(MainWindow, LineBreaksPastedFromElsewhereAndLongTextsLoseNothing) {
    // 2,000 lines of 60 characters: far past the edit control's usual 32,767.
    std::string text;
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        const std::string line = "line " + std::to_string(i) + std::string(60 - 5 - std::to_string(i).size(), 'x');
        text += line + "\n";  // bare LF, as pasted from another program
        // The LF after the last line adds no "|n"; the result ends with the line itself.
        expected += line + (i + 1 < 2000 ? "|n" : "");
    }
    Form1->DescriptionText->SetFocus();
    // Clearing inside Act lets the edit handle the change before the paste.
    Act([&] { Form1->DescriptionText->SetText(""); });
    // Paste it, as a user would.
    ASSERT_TRUE(OpenClipboard(Form1->Handle()));
    EmptyClipboard();
    const std::wstring wide = forms::WideFromUtf8(text);
    // CF_UNICODETEXT needs the terminating null, hence size + 1 units; after SetClipboardData the
    // clipboard owns the memory.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    SendMessageW(Form1->DescriptionText->Handle(), WM_PASTE, 0, 0);
    // 2,000 lines of 60 characters make 120,000 bytes, so more than 100,000 shows the paste was
    // not cut at the edit's default limit.
    EXPECT_GT(Form1->DescriptionText->Text().size(), 100000u);

    Form1->ChkBoxReplaceToN->SetChecked(true);
    EXPECT_EQ(Generate(), expected + "\r\n");
}

TEST_F(MainWindow, RunawayVariablesGiveAMessageNotACrash) {
    Form1->DescriptionText->SetText("a");
    Generate();
    // A result and a size caption are made first, so their removal can be seen.
    ASSERT_NE(ResultCaption(), kResultCaption) << "a result to be taken away";
    for (int i = 0; i < 40; ++i) Form1->ListBoxVariableList->AddItem("a=aa");
    std::string resultWhileMessage = "(no message)";
    std::string captionWhileMessage;
    const auto boxes = Act([] { ClickButton(*Form1->GenerateDescrBtn); },
                           [&] {
                               // The main window is disabled only while the modal box is open, so
                               // the snapshot is taken during the message and not before or after
                               // it.
                               if (IsWindowEnabled(Form1->Handle())) return;  // the box is not open yet, or again
                               resultWhileMessage = Form1->DescrMemo->Text();
                               captionWhileMessage = Form1->BoxTotalDescr->Text();
                           });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Описание получается слишком длинным!");
    EXPECT_EQ(boxes[0].Caption, "Lorvane");
    EXPECT_EQ(resultWhileMessage, "") << "the result box is emptied before the message shows";
    EXPECT_EQ(captionWhileMessage, kResultCaption) << "and says no size";
    EXPECT_EQ(Form1->DescrMemo->Text(), "");
    EXPECT_EQ(Form1->DescriptionText->Text(), "a") << "nothing typed is lost";
}

// The caption counts the line without its line break, in UTF-8 bytes and in
// characters, while the box holds a result, and only then.
TEST_F(MainWindow, TheResultBoxCaptionTellsTheLinesSize) {
    const std::string plain = kResultCaption;
    Form1->DescriptionText->SetText("Сила: str\r\n");
    AddVariable("str", "15");
    EXPECT_EQ(Generate(), "Сила: 15\r\n");
    // "Сила" is four two-byte letters and ": 15" four one-byte ones: 12 bytes, 8 characters.
    EXPECT_EQ(ResultCaption(), plain + " (12 байт, 8 символов)");

    std::string letters;
    // 1001 letters of two bytes each give 2002 bytes and 1001 characters, written with a no-break
    // space between the thousands.
    for (int i = 0; i < 1001; ++i) letters += "я";
    Form1->DescriptionText->SetText(letters);
    Generate();
    const std::string thousand = plain + " (2\u00A0002 байта, 1\u00A0001 символ)";
    EXPECT_EQ(ResultCaption(), thousand);

    Press(*Form1->BtnResetAll);
    EXPECT_EQ(ResultCaption(), thousand) << "starting over leaves it";
    EXPECT_EQ(Generate(), "\r\n");
    // The reset emptied the description, so this run yields only the line break, and the caption
    // counts zero.
    EXPECT_EQ(ResultCaption(), plain + " (0 байт, 0 символов)") << "an empty line is a result too";

    // "Ёж " takes 2 + 2 + 1 bytes and the emoji 4, making 9 bytes; the emoji counts as one
    // character, not as two UTF-16 units.
    Form1->DescriptionText->SetText("Ёж \U0001F994");
    Generate();
    EXPECT_EQ(ResultCaption(), plain + " (9 байт, 4 символа)") << "an emoji is one character";
}

// With problems found, the caption counts them after the size, worded as the
// size is: the noun in the form Russian gives it after the number, thousands
// apart. Each "|c" here lacks its colour.
TEST_F(MainWindow, TheResultBoxCaptionCountsTheProblems) {
    // The text is "|c" followed by n - 1 copies of " |c", which is 3n - 1 bytes: 1 tag gives 2, 11
    // give 32, 1001 give 3002.
    const struct {
        int brokenTags;
        const char* says;
    } cases[] = {
        {1, " (2 байта, 2 символа, 1 замечание)"},
        {2, " (5 байт, 5 символов, 2 замечания)"},
        {5, " (14 байт, 14 символов, 5 замечаний)"},
        {11, " (32 байта, 32 символа, 11 замечаний)"},
        {21, " (62 байта, 62 символа, 21 замечание)"},
        {1001, " (3\u00A0002 байта, 3\u00A0002 символа, 1\u00A0001 замечание)"},
    };
    for (const auto& c : cases) {
        std::string text = "|c";
        for (int i = 1; i < c.brokenTags; ++i) text += " |c";
        Form1->DescriptionText->SetText(text);
        EXPECT_EQ(Generate(), text + "\r\n");
        EXPECT_EQ(ResultCaption(), std::string(kResultCaption) + c.says);
    }
    // A complete colour tag with its "|r" is no problem, so the caption ends after the size.
    Form1->DescriptionText->SetText("|cff00ff00ok|r");
    Generate();
    EXPECT_EQ(ResultCaption(), std::string(kResultCaption) + " (14 байт, 14 символов)") << "none: no count";
}

TEST_F(MainWindow, StartingOverClearsOnlyTheDescriptionAndOptions) {
    Form1->DescriptionText->SetText("text");
    Form1->ChkBoxReplaceToN->SetChecked(true);
    Form1->ChkBoxExtendDescr->SetChecked(true);
    Form1->EditVariableName->SetText("n");
    Form1->EditVariableValue->SetText("v");
    AddVariable("k", "1");
    // Adding the variable emptied the name box, so the name is typed again to check that the reset
    // keeps it.
    Form1->EditVariableName->SetText("n");
    Form1->DescrMemo->SetText("result\r\n");

    Press(*Form1->BtnResetAll);
    EXPECT_EQ(Form1->DescriptionText->Text(), "");
    EXPECT_FALSE(Form1->ChkBoxReplaceToN->Checked());
    EXPECT_FALSE(Form1->ChkBoxExtendDescr->Checked());
    EXPECT_FALSE(Form1->ChkBoxCopyToBuffer->Checked());
    // After the reset, the copy option is unticked and also disabled.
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
        // The caret is put at the start, so a select-all is seen in the selection and not left
        // over from SetText.
        SendMessageW(edit->Handle(), EM_SETSEL, 0, 0);
        // Character code 1 is what Ctrl+A produces; posting it lets the edit handle it inside
        // Act's pump, with lParam 1 as the repeat count.
        Act([&] { PostMessageW(edit->Handle(), WM_CHAR, 1, 1); });
        DWORD start = 0, end = 0;
        SendMessageW(edit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << edit->Name();
        // EM_GETSEL counts UTF-16 units, as GetWindowTextLengthW does, so a full selection ends at
        // the text's length.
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
    // expected[0] already has focus, so the walk starts from index 1, and the last entry shows Tab
    // wrapping back to the first control.
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        Act([] { PressKey(GetFocus(), VK_TAB); });
        EXPECT_EQ(GetFocus(), expected[i]->Handle()) << "after " << expected[i - 1]->Name();
    }
}

TEST_F(MainWindow, EnterPressesTheFocusedButton) {
    SetVariable("k", "v");
    Form1->VariableAddButton->SetFocus();
    // Enter on a focused button clicks it, so one variable is added.
    Act([] { PressKey(GetFocus(), VK_RETURN); });
    EXPECT_EQ(Form1->ListBoxVariableList->Count(), 1);
}
