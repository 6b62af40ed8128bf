// Labels over the STATIC control.
#include "forms/label.h"

namespace forms {

namespace {

// Alignment comes before WordWrap. Centred and right-aligned labels use SS_CENTER or SS_RIGHT,
// which wrap regardless, so only left-aligned text takes its wrapping from WordWrap.
DWORD LabelStyle(const formdesc::TComponentSettings& settings) {
    switch (settings.Alignment) {
        case formdesc::TAlignment::Center:
            return SS_CENTER;
        case formdesc::TAlignment::Right:
            return SS_RIGHT;
        case formdesc::TAlignment::Left:
            break;
    }
    return settings.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

}  // namespace

TLabel::TLabel(const TControlArgs& args) : TControl(args) {
    // SS_NOPREFIX shows an ampersand as itself rather than as a mnemonic underline.
    CreateHandle(args, {L"STATIC", LabelStyle(args.Settings) | SS_NOPREFIX, 0, true});
}

}  // namespace forms
