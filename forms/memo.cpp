// Memos over the multi-line EDIT control.
#include "forms/memo.h"

namespace forms {

namespace {

using TGroup = TPropertyGroup;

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

DWORD MemoStyle(const TComponentSpec& spec) {
    const DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ScrollBarStyle(spec.ScrollBars);
    return style | (spec.ReadOnly ? ES_READONLY : ES_WANTRETURN);
}

}  // namespace

constinit const TComponentClass kMemoClass = ControlClass<TMemo>(
    "TMemo", TGroup::Placed | TGroup::Control | TGroup::Font | TGroup::Color | TGroup::ScrollBars | TGroup::ReadOnly,
    SystemColor(TSystemColor::Window));

TMemo::TMemo(const TControlArgs& args) : TCustomEdit(args, MemoStyle(args.Spec)) {}

}  // namespace forms
