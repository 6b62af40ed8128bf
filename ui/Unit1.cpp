// The main window's handlers: creating, deleting and clearing variables,
// generating the description and starting over.
#include "ui/Unit1.h"

#include "descr/descr_lines.h"
#include "descr/description_check.h"
#include "descr/line_size.h"
#include "descr/variable_entry.h"
#include "forms/application.h"
#include "ui/Unit2.h"

namespace {

// Room after the result box's caption. Wine places a caption's letters at
// fractional positions but cuts it off at its width counted in whole pixels,
// a few pixels short for one as long as the size caption at 96 DPI: its
// closing bracket would be lost. Two no-break spaces give it that room;
// elsewhere they only widen the gap before the frame line a little.
constexpr std::string_view kCaptionEndRoom = "\u00A0\u00A0";

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(HWND owner) : TForm(std::string(kUnit1Names.FormName)) {
    LoadFromResource(L"UNIT1", "Unit1.form", Bindings(), owner);
    totalDescrCaption_ = BoxTotalDescr->Text();
    descrHint_ = std::make_unique<hint::THintWindow>(*DescrMemo, *this);
}

const forms::TBindingTable& TForm1::Bindings() {
    static constexpr forms::TBindingTable table = {
        kUnit1Names,
        [](forms::TForm& form, std::size_t index, forms::TComponent& component) {
            LORVANE_BIND_FIELDS(TForm1, UNIT1_FIELDS)
        },
        [](forms::TForm& form, std::size_t index) { LORVANE_CALL_HANDLERS(TForm1, UNIT1_HANDLERS) }};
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
    descr::TCheckedDescription checked;
    try {
        const std::string text = DescriptionText->Text();
        const auto lines = descr::SplitDescrText(text);
        const descr::TVariableList variables(ListBoxVariableList->Items());
        const descr::TDescrOptions options{ChkBoxReplaceToN->Checked(), ChkBoxExtendDescr->Checked()};
        checked = descr::GenerateCheckedDescription(lines, variables, options);
    } catch (...) {
        ShowNoResult();
        throw;
    }
    if (!checked.Result.Ok()) {
        ShowNoResult();
        forms::Application().ShowMessage(checked.Result.Error);
        return;
    }
    ShowResult(std::move(checked.Result.Text), std::move(checked.Problems));
}

void TForm1::ShowResult(std::string line, std::vector<descr::TDescrProblem> problems) {
    std::string caption = totalDescrCaption_;
    caption += " (";
    caption += descr::DescribeLineSize(line);
    if (!problems.empty()) {
        caption += ", ";
        caption += descr::DescribeCount(problems.size(), descr::kProblemNoun);
    }
    caption += ")";
    caption += kCaptionEndRoom;

    // The box shows the line with a line break after it; the hint keeps the
    // same text without it, so the line is not copied again.
    const std::size_t lineSize = line.size();
    line += "\r\n";
    DescrMemo->SetText(line);
    line.resize(lineSize);
    std::string notes;
    for (const descr::TDescrProblem& problem : problems) {
        if (!notes.empty()) notes += '\n';
        notes += problem.Text;
    }
    descrHint_->SetContent(std::move(line), std::move(notes));
    BoxTotalDescr->SetText(caption);
}

void TForm1::ShowNoResult() {
    DescrMemo->SetText("");
    descrHint_->ClearContent();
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
