// What a control needs from the window it sits in, and no more: the fonts and
// brushes it draws with, made once for the window, a way to run a handler so
// that an error it raises is shown to the user rather than lost, and word of
// the keyboard focus coming to it, so that the window can give the focus back
// when it is active again. Forms provide it; controls include this rather
// than form.h.
#pragma once

#include <windows.h>

#include "formdesc/component_settings.h"
#include "forms/component.h"

namespace forms {

class TControlHost {
public:
    virtual HFONT FontFor(const formdesc::TFontSettings& font, UINT dpi) = 0;
    virtual HBRUSH BrushFor(const formdesc::TColorSetting& color) = 0;
    virtual void RunHandler(const TNotifyEvent& handler) = 0;
    virtual void FocusCameTo(HWND control) = 0;

protected:
    ~TControlHost() = default;
};

}  // namespace forms
