// Memos over the multi-line EDIT control.
#include "forms/memo.h"

namespace forms {

namespace {

DWORD ScrollBarStyle(TScrollBars bars) {
    switch (bars) {
        case TScrollBars::Horizontal:
            return WS_HSCROLL;
        case TScrollBars::Vertical:
            return WS_VSCROLL;
        case TScrollBars::Both:
            return WS_HSCROLL | WS_VSCROLL;
        case TScrollBars::None:
            break;
    }
    return 0;
}

}  // namespace

TMemo::TMemo(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TCustomEdit(form, spec, style) {
    DWORD editStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ScrollBarStyle(spec.ScrollBars);
    editStyle |= spec.ReadOnly ? ES_READONLY : ES_WANTRETURN;
    CreateEdit(parent, editStyle, id);
}

}  // namespace forms
