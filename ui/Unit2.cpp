// The about window's one handler: "ОК" closes it.
#include "ui/Unit2.h"

using forms::BindField;
using forms::BindHandler;

TaboutForm* aboutForm = nullptr;

TaboutForm::TaboutForm(HWND owner) : TForm(std::string(kUnit2Names.FormName)) {
    LoadFromResource(L"UNIT2", "Unit2.form", Bindings(), owner);
}

const forms::TBindingTable& TaboutForm::Bindings() {
#define BIND_FIELD(Class, Name) BindField(#Name, &TaboutForm::Name),
#define BIND_HANDLER(Name) BindHandler(#Name, &TaboutForm::Name),
    static const forms::TBindingTable table = {kUnit2Names, {UNIT2_FIELDS(BIND_FIELD)}, {UNIT2_HANDLERS(BIND_HANDLER)}};
#undef BIND_FIELD
#undef BIND_HANDLER
    return table;
}

void TaboutForm::Button1Click() {
    Close();
}
