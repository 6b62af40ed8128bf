// The main window: the description, its options, the variable editor and
// list, and the finished description. Its layout is Unit1.form; this class
// holds the handlers.
#pragma once

#include "forms/bit_btn.h"
#include "forms/check_box.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/group_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/main_menu.h"
#include "forms/memo.h"

class TForm1 : public forms::TForm {
public:
    explicit TForm1(HWND owner);

    forms::TGroupBox* BoxVariables = nullptr;
    forms::TGroupBox* BoxVariableAdd = nullptr;
    forms::TEdit* EditVariableName = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TBitBtn* VariableAddButton = nullptr;
    forms::TEdit* EditVariableValue = nullptr;
    forms::TGroupBox* BoxVariableList = nullptr;
    forms::TListBox* ListBoxVariableList = nullptr;
    forms::TBitBtn* DelVarBtn = nullptr;
    forms::TBitBtn* ClrVarBtn = nullptr;
    forms::TGroupBox* BoxDescriptionCreation = nullptr;
    forms::TGroupBox* BoxDescriptionWindow = nullptr;
    forms::TMemo* DescriptionText = nullptr;
    forms::TGroupBox* BoxDescriptionOptions = nullptr;
    forms::TCheckBox* ChkBoxReplaceToN = nullptr;
    forms::TCheckBox* ChkBoxExtendDescr = nullptr;
    forms::TCheckBox* ChkBoxCopyToBuffer = nullptr;
    forms::TGroupBox* BoxDescriptionGeneration = nullptr;
    forms::TBitBtn* GenerateDescrBtn = nullptr;
    forms::TBitBtn* BtnResetAll = nullptr;
    forms::TGroupBox* BoxTotalDescr = nullptr;
    forms::TMemo* DescrMemo = nullptr;
    forms::TMainMenu* MainMenu1 = nullptr;
    forms::TMenuItem* A1 = nullptr;
    forms::TMenuItem* f2 = nullptr;
    forms::TMenuItem* N1 = nullptr;
    forms::TMenuItem* N2 = nullptr;

    void VariableAddButtonClick();
    void ListBoxVariableListClick();
    void DelVarBtnClick();
    void ClrVarBtnClick();
    void GenerateDescrBtnClick();
    void BtnResetAllClick();
    void N2Click();

    static const forms::TBindingTable& Bindings();

private:
    // The finished line into the result box, its size into the box's caption.
    void ShowResult(const std::string& line);
    // An empty result box under its plain caption.
    void ShowNoResult();

    std::string totalDescrCaption_;  // the result box's caption while it holds no result
};

extern TForm1* Form1;
