// The about window: the program's name and version, what it is for, its
// authors and where to reach them. Its layout is Unit2.form.
#pragma once

#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "ui/Unit2_members.h"

class TaboutForm : public forms::TForm {
public:
    explicit TaboutForm(HWND owner);

    // The controls and handler Unit2.form names (Unit2_members.h).
    UNIT2_FIELDS(LORVANE_DECLARE_FIELD)
    UNIT2_HANDLERS(LORVANE_DECLARE_HANDLER)

    static const forms::TBindingTable& Bindings();
};

extern TaboutForm* aboutForm;
