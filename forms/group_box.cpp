// Group boxes: a BUTTON of style BS_GROUPBOX made a container.
#include "forms/group_box.h"

#include "forms/form.h"

namespace forms {

TGroupBox::TGroupBox(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TControl(form, spec, style) {
    // WS_EX_CONTROLPARENT lets Tab move into and out of the box.
    CreateHandle(parent, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, id);
}

bool TGroupBox::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CTLCOLORSTATIC && message != WM_CTLCOLORBTN) return false;
    result = PaintColors(reinterpret_cast<HDC>(wParam), true);
    return true;
}

bool TGroupBox::HandleOwn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_ERASEBKGND) {
        FillClient(Handle(), reinterpret_cast<HDC>(wParam), Form().BrushFor(Style().Background));
        result = 1;
        return true;
    }
    // Themed check boxes paint their background by asking the parent to.
    if (message == WM_PRINTCLIENT)
        FillClient(Handle(), reinterpret_cast<HDC>(wParam), Form().BrushFor(Style().Background));
    return TControl::HandleOwn(message, wParam, lParam, result);
}

}  // namespace forms
