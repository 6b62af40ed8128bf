// Edit boxes: the single-line TEdit and the multi-line TMemo (memo.h) share
// unlimited length and the keyboard habits users expect.
#pragma once

#include "forms/control.h"

namespace forms {

class TCustomEdit : public TControl {
public:
    void SelectAll();

protected:
    // Creates an EDIT control of the given style.
    TCustomEdit(const TControlArgs& args, DWORD style);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(const TControlArgs& args);
};

}  // namespace forms
