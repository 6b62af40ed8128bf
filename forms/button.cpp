// Push buttons over the BUTTON control.
#include "forms/button.h"

namespace forms {

namespace {
using TGroup = formdesc::TPropertyGroup;
}  // namespace

constinit const TComponentClass kButtonClass =
    ControlClass<TButton>("TButton", TGroup::Placed | TGroup::Control | TGroup::Caption | TGroup::Font | TGroup::Click,
                          formdesc::SystemColor(formdesc::TSystemColor::BtnFace));

TButton::TButton(const TControlArgs& args) : TButton(args, {L"BUTTON", BS_PUSHBUTTON, 0, true}) {}

TButton::TButton(const TControlArgs& args, const TSystemWindow& window) : TClickableControl(args) {
    CreateHandle(args, window);
}

void TButton::Click() {
    if (Enabled()) RaiseClick(Host());
}

}  // namespace forms
