// Edit boxes over the EDIT control.
#include "forms/edit.h"

#include <commctrl.h>

#include "forms/win_text.h"

namespace forms {

TCustomEdit::TCustomEdit(TForm& form, const TComponentSpec& spec, const TControlStyle& style)
    : TControl(form, spec, style) {}

void TCustomEdit::CreateEdit(HWND parent, DWORD style, int id) {
    CreateHandle(parent, L"EDIT", style, WS_EX_CLIENTEDGE, id);
    // The standard limit is 32,767 characters, past which typing and pasting
    // silently drop text; lift it.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

std::string TCustomEdit::Text() const {
    return HwndGetText(Handle());
}

void TCustomEdit::SetText(std::string_view text) {
    HwndSetText(Handle(), text);
}

void TCustomEdit::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

bool TCustomEdit::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Read-only and disabled edits ask with WM_CTLCOLORSTATIC.
    if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
    result = PaintColors(reinterpret_cast<HDC>(wParam), false);
    return true;
}

bool TCustomEdit::HandleOwn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_CHAR:
            if (wParam == 1) {  // Ctrl+A: the multi-line edit would only beep
                SelectAll();
                result = 0;
                return true;
            }
            return false;
        case WM_GETDLGCODE: {
            // Tab moves to the next control, also from a multi-line edit.
            result = DefSubclassProc(Handle(), message, wParam, lParam);
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB)
                result &= ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
            return true;
        }
        default:
            return false;
    }
}

TEdit::TEdit(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TCustomEdit(form, spec, style) {
    CreateEdit(parent, ES_AUTOHSCROLL | (spec.ReadOnly ? ES_READONLY : 0), id);
}

}  // namespace forms
