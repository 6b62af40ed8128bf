// Labels over the STATIC control.
#include "forms/label.h"

namespace forms {

namespace {

using TGroup = TPropertyGroup;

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

constinit const TComponentClass kLabelClass =
    ControlClass<TLabel>("TLabel", TGroup::Placed | TGroup::Caption | TGroup::Font | TGroup::Text);

TLabel::TLabel(const TControlArgs& args) : TControl(args) {
    CreateHandle(args, {L"STATIC", LabelStyle(args.Spec) | SS_NOPREFIX, 0, true});
}

}  // namespace forms
