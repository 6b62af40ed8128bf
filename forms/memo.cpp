// Memos over the multi-line EDIT control.
#include "forms/memo.h"

namespace forms {

namespace {

using TGroup = TPropertyGroup;

DWORD ScrollBarStyle(TScrollBars bars) {
    const bool horizontal = bars == TScrollBars::Horizontal || bars == TScrollBars::Both;
    const bool vertical = bars == TScrollBars::Vertical || bars == TScrollBars::Both;
    return (horizontal ? WS_HSCROLL : 0) | (vertical ? WS_VSCROLL : 0);
}

DWORD MemoStyle(const TComponentSpec& spec) {
    const DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ScrollBarStyle(spec.ScrollBars);
    return style | (spec.ReadOnly ? ES_READONLY : ES_WANTRETURN);
}

}  // namespace

constinit const TComponentClass kMemoClass = ControlClass<TMemo>(
    "TMemo", TGroup::Placed | TGroup::Control | TGroup::Font | TGroup::Color | TGroup::ScrollBars | TGroup::ReadOnly,
    SystemColor(TSystemColor::Window));

TMemo::TMemo(const TControlArgs& args) : TCustomEdit(args, MemoStyle(args.Spec)) {}

void TMemo::SetText(std::string_view text) {
    // Replacing everything lays a long line out once and draws each scroll
    // bar once. WM_SETTEXT does both twice, the second time to put the caret
    // back at the start (so Wine's edit control does): for a long finished
    // line, about a third of the time the change takes.
    SelectAll();
    SendText(EM_REPLACESEL, FALSE, text);  // FALSE: nothing to undo
}

}  // namespace forms
