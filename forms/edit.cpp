// Edit boxes over the EDIT control.
#include "forms/edit.h"

namespace forms {

namespace {

// The character that Ctrl+A types.
constexpr WPARAM kCtrlA = 1;

}  // namespace

TCustomEdit::TCustomEdit(const TControlArgs& args, DWORD style) : TControl(args) {
    CreateHandle(args, {L"EDIT", style, WS_EX_CLIENTEDGE});
    // The standard limit is 32,767 characters, past which typing and pasting
    // silently drop text; lift it.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

void TCustomEdit::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

LRESULT TCustomEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && wParam == kCtrlA) {  // the multi-line edit would only beep
        SelectAll();
        return 0;
    }
    if (message == WM_GETDLGCODE) {
        // Tab moves to the next control, also from a multi-line edit.
        LRESULT code = TControl::HandleMessage(message, wParam, lParam);
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB)
            code &= ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        return code;
    }
    return TControl::HandleMessage(message, wParam, lParam);
}

TEdit::TEdit(const TControlArgs& args) : TCustomEdit(args, ES_AUTOHSCROLL) {}

}  // namespace forms
