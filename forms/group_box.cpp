// Group boxes: a BUTTON of style BS_GROUPBOX made a container.
#include "forms/group_box.h"

namespace forms {

TGroupBox::TGroupBox(const TControlArgs& args) : TControl(args) {
    // WS_EX_CONTROLPARENT lets Tab move into and out of the box.
    CreateHandle(args, {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, true});
}

LRESULT TGroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            FillClient(Handle(), reinterpret_cast<HDC>(wParam), Host().BrushFor(Style().Background));
            return 1;
        case WM_PRINTCLIENT:
            // Themed check boxes and buttons ask for what lies behind them:
            // the background alone, not the frame and caption again.
            FillClient(Handle(), reinterpret_cast<HDC>(wParam), Host().BrushFor(Style().Background));
            return 0;
        default:
            break;
    }
    return TControl::HandleMessage(message, wParam, lParam);
}

}  // namespace forms
