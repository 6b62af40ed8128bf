// The about window's one handler: "ОК" closes it.
#include "ui/Unit2.h"

TaboutForm* aboutForm = nullptr;

TaboutForm::TaboutForm(HWND owner) : TForm(std::string(kUnit2Names.FormName)) {
    LoadFromResource(L"UNIT2", "Unit2.form", Bindings(), owner);
}

const forms::TBindingTable& TaboutForm::Bindings() {
    static constexpr forms::TBindingTable table = {
        kUnit2Names,
        [](forms::TForm& form, std::size_t index, forms::TComponent& component) {
            LORVANE_BIND_FIELDS(TaboutForm, UNIT2_FIELDS)
        },
        [](forms::TForm& form, std::size_t index) { LORVANE_CALL_HANDLERS(TaboutForm, UNIT2_HANDLERS) }};
    return table;
}

void TaboutForm::Button1Click() {
    Close();
}
