// The main window's handlers: creating, deleting and clearing variables,
// generating the description and starting over.
#include "ui/Unit1.h"

#include "descr/descr_lines.h"
#include "descr/description_generator.h"
#include "descr/line_size.h"
#include "descr/variable_entry.h"
#include "forms/application.h"
#include "ui/Unit2.h"

using forms::BindField;
using forms::BindHandler;

namespace {

// Room after the result box's caption. Wine places a caption's letters at
// fractional positions but cuts it off at its width counted in whole pixels,
// a few pixels short for one as long as the size caption at 96 DPI: its
// closing bracket would be lost. Two no-break spaces give it that room;
// elsewhere they only widen the gap before the frame line a little.
constexpr std::string_view kCaptionEndRoom = "\u00A0\u00A0";

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(HWND owner) : TForm("Form1") {
    LoadFromResource(L"UNIT1", "Unit1.form", "TForm1", Bindings(), owner);
    totalDescrCaption_ = BoxTotalDescr->Text();
}

const forms::TBindingTable& TForm1::Bindings() {
    static const forms::TBindingTable table = {
        {
            BindField("BoxVariables", &TForm1::BoxVariables),
            BindField("BoxVariableAdd", &TForm1::BoxVariableAdd),
            BindField("EditVariableName", &TForm1::EditVariableName),
            BindField("Label1", &TForm1::Label1),
            BindField("VariableAddButton", &TForm1::VariableAddButton),
            BindField("EditVariableValue", &TForm1::EditVariableValue),
            BindField("BoxVariableList", &TForm1::BoxVariableList),
            BindField("ListBoxVariableList", &TForm1::ListBoxVariableList),
            BindField("DelVarBtn", &TForm1::DelVarBtn),
            BindField("ClrVarBtn", &TForm1::ClrVarBtn),
            BindField("BoxDescriptionCreation", &TForm1::BoxDescriptionCreation),
            BindField("BoxDescriptionWindow", &TForm1::BoxDescriptionWindow),
            BindField("DescriptionText", &TForm1::DescriptionText),
            BindField("BoxDescriptionOptions", &TForm1::BoxDescriptionOptions),
            BindField("ChkBoxReplaceToN", &TForm1::ChkBoxReplaceToN),
            BindField("ChkBoxExtendDescr", &TForm1::ChkBoxExtendDescr),
            BindField("ChkBoxCopyToBuffer", &TForm1::ChkBoxCopyToBuffer),
            BindField("BoxDescriptionGeneration", &TForm1::BoxDescriptionGeneration),
            BindField("GenerateDescrBtn", &TForm1::GenerateDescrBtn),
            BindField("BtnResetAll", &TForm1::BtnResetAll),
            BindField("BoxTotalDescr", &TForm1::BoxTotalDescr),
            BindField("DescrMemo", &TForm1::DescrMemo),
            BindField("MainMenu1", &TForm1::MainMenu1),
            BindField("A1", &TForm1::A1),
            BindField("f2", &TForm1::f2),
            BindField("N1", &TForm1::N1),
            BindField("N2", &TForm1::N2),
        },
        {
            BindHandler("VariableAddButtonClick", &TForm1::VariableAddButtonClick),
            BindHandler("ListBoxVariableListClick", &TForm1::ListBoxVariableListClick),
            BindHandler("DelVarBtnClick", &TForm1::DelVarBtnClick),
            BindHandler("ClrVarBtnClick", &TForm1::ClrVarBtnClick),
            BindHandler("GenerateDescrBtnClick", &TForm1::GenerateDescrBtnClick),
            BindHandler("BtnResetAllClick", &TForm1::BtnResetAllClick),
            BindHandler("N2Click", &TForm1::N2Click),
        },
    };
    return table;
}

void TForm1::VariableAddButtonClick() {
    const std::string name = EditVariableName->Text();
    const std::string value = EditVariableValue->Text();
    if (const auto rejection = descr::CheckVariable(name, value)) {
        forms::Application().ShowMessage(*rejection);
        return;
    }
    ListBoxVariableList->AddItem(descr::MakeVariableEntry(name, value));
    EditVariableName->SetText("");
    EditVariableValue->SetText("");
    ClrVarBtn->SetEnabled(true);
}

void TForm1::ListBoxVariableListClick() {
    DelVarBtn->SetEnabled(true);
}

void TForm1::DelVarBtnClick() {
    const int selected = ListBoxVariableList->ItemIndex();
    if (selected >= 0) {
        ListBoxVariableList->DeleteItem(selected);
        ListBoxVariableList->SetItemIndex(-1);
    }
    DelVarBtn->SetEnabled(false);
    if (ListBoxVariableList->Count() == 0) ClrVarBtn->SetEnabled(false);
}

void TForm1::ClrVarBtnClick() {
    ListBoxVariableList->Clear();
    ClrVarBtn->SetEnabled(false);
}

void TForm1::GenerateDescrBtnClick() {
    // The result box changes once: to the new result, or, when there is none,
    // to empty before the message that says why.
    descr::TDescrResult result;
    try {
        const std::string text = DescriptionText->Text();
        const auto lines = descr::SplitDescrText(text);
        const descr::TVariableList variables(ListBoxVariableList->Items());
        const descr::TDescrOptions options{ChkBoxReplaceToN->Checked(), ChkBoxExtendDescr->Checked()};
        result = descr::GenerateDescription(lines, variables, options);
    } catch (...) {
        ShowNoResult();
        throw;
    }
    if (!result.Ok()) {
        ShowNoResult();
        forms::Application().ShowMessage(result.Error);
        return;
    }
    ShowResult(result.Text);
}

void TForm1::ShowResult(const std::string& line) {
    DescrMemo->SetText(line + "\r\n");
    std::string caption = totalDescrCaption_;
    caption += " (";
    caption += descr::DescribeLineSize(line);
    caption += ")";
    caption += kCaptionEndRoom;
    BoxTotalDescr->SetText(caption);
}

void TForm1::ShowNoResult() {
    DescrMemo->SetText("");
    BoxTotalDescr->SetText(totalDescrCaption_);
}

void TForm1::BtnResetAllClick() {
    DescriptionText->SetText("");
    ChkBoxReplaceToN->SetChecked(false);
    ChkBoxExtendDescr->SetChecked(false);
    ChkBoxCopyToBuffer->SetChecked(false);
}

void TForm1::N2Click() {
    aboutForm->ShowModal();
}
