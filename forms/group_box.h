// A group box that really contains its controls: they are its child windows,
// placed within it, and their notifications pass through it to the form.
#pragma once

#include "forms/control.h"

namespace forms {

class TGroupBox : public TControl {
public:
    TGroupBox(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);

protected:
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool HandleOwn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace forms
