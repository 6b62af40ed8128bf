// Memos over the multi-line EDIT control.
#include "forms/memo.h"

namespace forms {

namespace {

DWORD ScrollBarStyle(formdesc::TScrollBars bars) {
    const bool horizontal = bars == formdesc::TScrollBars::Horizontal || bars == formdesc::TScrollBars::Both;
    const bool vertical = bars == formdesc::TScrollBars::Vertical || bars == formdesc::TScrollBars::Both;
    return (horizontal ? WS_HSCROLL : 0) | (vertical ? WS_VSCROLL : 0);
}

DWORD MemoStyle(const formdesc::TComponentSettings& settings) {
    const DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ScrollBarStyle(settings.ScrollBars);
    return style | (settings.ReadOnly ? ES_READONLY : ES_WANTRETURN);
}

}  // namespace

TMemo::TMemo(const TControlArgs& args) : TCustomEdit(args, MemoStyle(args.Settings)) {}

void TMemo::SetText(std::string_view text) {
    // Replacing everything lays a long line out once and draws each scroll
    // bar once. WM_SETTEXT does both twice, the second time to put the caret
    // back at the start (so Wine's edit control does): for a long finished
    // line, about a third of the time the change takes.
    SelectAll();
    SendText(EM_REPLACESEL, FALSE, text);  // FALSE: nothing to undo
}

}  // namespace forms
