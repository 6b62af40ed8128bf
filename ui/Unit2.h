// The about window: the program's name and version, what it is for, its
// authors and where to reach them. Its layout is Unit2.form.
#pragma once

#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"

class TaboutForm : public forms::TForm {
public:
    explicit TaboutForm(HWND owner);

    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TLabel* Label6 = nullptr;
    forms::TLabel* Label7 = nullptr;
    forms::TLabel* Label8 = nullptr;
    forms::TLabel* Label9 = nullptr;
    forms::TButton* Button1 = nullptr;

    void Button1Click();

    static const forms::TBindingTable& Bindings();
};

extern TaboutForm* aboutForm;
