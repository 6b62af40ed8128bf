// Labels over the STATIC control.
#include "forms/label.h"

namespace forms {

namespace {

DWORD LabelStyle(const TComponentSpec& spec) {
    switch (spec.Alignment) {
        case TAlignment::Center:
            return SS_CENTER;
        case TAlignment::Right:
            return SS_RIGHT;
        case TAlignment::Left:
            break;
    }
    return spec.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

}  // namespace

TLabel::TLabel(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TControl(form, spec, style) {
    CreateHandle(parent, L"STATIC", LabelStyle(spec) | SS_NOPREFIX, 0, id);
}

bool TLabel::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CTLCOLORSTATIC) return false;
    result = PaintColors(reinterpret_cast<HDC>(wParam), true);
    return true;
}

}  // namespace forms
