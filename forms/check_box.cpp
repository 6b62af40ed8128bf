// Check boxes over the BUTTON control.
#include "forms/check_box.h"

namespace forms {

TCheckBox::TCheckBox(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TControl(form, spec, style) {
    CreateHandle(parent, L"BUTTON", BS_AUTOCHECKBOX, 0, id);
}

bool TCheckBox::Checked() const {
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::SetEvent(const std::string& event, TNotifyEvent handler) {
    return SetOnClick(event, std::move(handler), onClick_);
}

bool TCheckBox::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        result = PaintColors(reinterpret_cast<HDC>(wParam), true);
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Fire(onClick_);
        return true;
    }
    return false;
}

}  // namespace forms
