// What Unit1.form names in its window class TForm1: a field for each control
// and menu item, of the object's class, and the handlers. Unit1.h declares the
// members from these lists and Unit1.cpp binds them; the form test checks
// Unit1.form against them without a window system.
#pragma once

#include "formdesc/window_names.h"

#define UNIT1_FIELDS(FIELD)                    \
    FIELD(TGroupBox, BoxVariables)             \
    FIELD(TGroupBox, BoxVariableAdd)           \
    FIELD(TEdit, EditVariableName)             \
    FIELD(TLabel, Label1)                      \
    FIELD(TBitBtn, VariableAddButton)          \
    FIELD(TEdit, EditVariableValue)            \
    FIELD(TGroupBox, BoxVariableList)          \
    FIELD(TListBox, ListBoxVariableList)       \
    FIELD(TBitBtn, DelVarBtn)                  \
    FIELD(TBitBtn, ClrVarBtn)                  \
    FIELD(TGroupBox, BoxDescriptionCreation)   \
    FIELD(TGroupBox, BoxDescriptionWindow)     \
    FIELD(TMemo, DescriptionText)              \
    FIELD(TGroupBox, BoxDescriptionOptions)    \
    FIELD(TCheckBox, ChkBoxReplaceToN)         \
    FIELD(TCheckBox, ChkBoxExtendDescr)        \
    FIELD(TCheckBox, ChkBoxCopyToBuffer)       \
    FIELD(TGroupBox, BoxDescriptionGeneration) \
    FIELD(TBitBtn, GenerateDescrBtn)           \
    FIELD(TBitBtn, BtnResetAll)                \
    FIELD(TGroupBox, BoxTotalDescr)            \
    FIELD(TMemo, DescrMemo)                    \
    FIELD(TMainMenu, MainMenu1)                \
    FIELD(TMenuItem, A1)                       \
    FIELD(TMenuItem, f2)                       \
    FIELD(TMenuItem, N1)                       \
    FIELD(TMenuItem, N2)

#define UNIT1_HANDLERS(HANDLER)       \
    HANDLER(VariableAddButtonClick)   \
    HANDLER(ListBoxVariableListClick) \
    HANDLER(DelVarBtnClick)           \
    HANDLER(ClrVarBtnClick)           \
    HANDLER(GenerateDescrBtnClick)    \
    HANDLER(BtnResetAllClick)         \
    HANDLER(N2Click)

inline constexpr formdesc::TFieldName kUnit1Fields[] = {UNIT1_FIELDS(LORVANE_FIELD_NAME)};
inline constexpr std::string_view kUnit1Handlers[] = {UNIT1_HANDLERS(LORVANE_HANDLER_NAME)};
inline constexpr formdesc::TWindowNames kUnit1Names = {"Form1", "TForm1", kUnit1Fields, kUnit1Handlers};
