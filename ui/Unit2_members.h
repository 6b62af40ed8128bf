// What Unit2.form names in its window class TaboutForm: a field for each
// control, of the object's class, and the handler. Unit2.h declares the
// members from these lists and Unit2.cpp binds them; the form test checks
// Unit2.form against them without a window system.
#pragma once

#include "formdesc/window_names.h"

#define UNIT2_FIELDS(FIELD) \
    FIELD(TLabel, Label1)   \
    FIELD(TLabel, Label2)   \
    FIELD(TLabel, Label3)   \
    FIELD(TLabel, Label4)   \
    FIELD(TLabel, Label5)   \
    FIELD(TLabel, Label6)   \
    FIELD(TLabel, Label7)   \
    FIELD(TLabel, Label8)   \
    FIELD(TLabel, Label9)   \
    FIELD(TButton, Button1)

#define UNIT2_HANDLERS(HANDLER) HANDLER(Button1Click)

inline constexpr formdesc::TFieldName kUnit2Fields[] = {UNIT2_FIELDS(LORVANE_FIELD_NAME)};
inline constexpr std::string_view kUnit2Handlers[] = {UNIT2_HANDLERS(LORVANE_HANDLER_NAME)};
inline constexpr formdesc::TWindowNames kUnit2Names = {"aboutForm", "TaboutForm", kUnit2Fields, kUnit2Handlers};
