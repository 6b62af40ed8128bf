// Push buttons over the BUTTON control.
#include "forms/button.h"

namespace forms {

TButton::TButton(TForm& form, const TComponentSpec& spec, const TControlStyle& style) : TControl(form, spec, style) {}

TButton::TButton(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TControl(form, spec, style) {
    CreateHandle(parent, L"BUTTON", BS_PUSHBUTTON, 0, id);
}

void TButton::Click() {
    if (Enabled()) Fire(onClick_);
}

bool TButton::SetEvent(const std::string& event, TNotifyEvent handler) {
    return SetOnClick(event, std::move(handler), onClick_);
}

bool TButton::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message == WM_CTLCOLORBTN) {
        result = PaintColors(reinterpret_cast<HDC>(wParam), true);
        return true;
    }
    // An owner-drawn button reports a quick second click as a double click.
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED)) {
        Fire(onClick_);
        return true;
    }
    return false;
}

}  // namespace forms
