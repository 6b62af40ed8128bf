// A label: static text drawn on its parent's background, in its own font
// colour, aligned and wrapped as the description says.
#pragma once

#include "forms/control.h"

namespace forms {

class TLabel : public TControl {
public:
    TLabel(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);

protected:
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace forms
