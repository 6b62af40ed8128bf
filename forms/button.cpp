// Push buttons over the BUTTON control.
#include "forms/button.h"

namespace forms {

TButton::TButton(const TControlArgs& args) : TButton(args, {L"BUTTON", BS_PUSHBUTTON, 0, true}) {}

TButton::TButton(const TControlArgs& args, const TSystemWindow& window) : TClickableControl(args) {
    CreateHandle(args, window);
}

void TButton::Click() {
    if (Enabled()) RaiseClick(Host());
}

}  // namespace forms
