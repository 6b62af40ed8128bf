// Check boxes over the BUTTON control.
#include "forms/check_box.h"

namespace forms {

TCheckBox::TCheckBox(const TControlArgs& args) : TClickableControl(args) {
    CreateHandle(args, {L"BUTTON", BS_AUTOCHECKBOX, 0, true});
}

bool TCheckBox::Checked() const {
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace forms
