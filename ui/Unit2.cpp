// The about window's one handler: "ОК" closes it.
#include "ui/Unit2.h"

using forms::BindField;
using forms::BindHandler;

TaboutForm* aboutForm = nullptr;

TaboutForm::TaboutForm(HWND owner) : TForm("aboutForm") {
    LoadFromResource(L"UNIT2", "Unit2.form", "TaboutForm", Bindings(), owner);
}

const forms::TBindingTable& TaboutForm::Bindings() {
    static const forms::TBindingTable table = {
        {
            BindField("Label1", &TaboutForm::Label1),
            BindField("Label2", &TaboutForm::Label2),
            BindField("Label3", &TaboutForm::Label3),
            BindField("Label4", &TaboutForm::Label4),
            BindField("Label5", &TaboutForm::Label5),
            BindField("Label6", &TaboutForm::Label6),
            BindField("Label7", &TaboutForm::Label7),
            BindField("Label8", &TaboutForm::Label8),
            BindField("Label9", &TaboutForm::Label9),
            BindField("Button1", &TaboutForm::Button1),
        },
        {
            BindHandler("Button1Click", &TaboutForm::Button1Click),
        },
    };
    return table;
}

void TaboutForm::Button1Click() {
    Close();
}
