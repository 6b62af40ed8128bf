// A group box that really contains its controls: they are its child windows,
// placed within it, and their notifications pass through it to the form.
#pragma once

#include "forms/control.h"

namespace forms {

class TGroupBox : public TControl {
public:
    explicit TGroupBox(const TControlArgs& args);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace forms
