// A check box on its parent's background.
#pragma once

#include "forms/control.h"

namespace forms {

class TCheckBox : public TControl {
public:
    TCheckBox(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);

    bool Checked() const;
    void SetChecked(bool checked);

    bool SetEvent(const std::string& event, TNotifyEvent handler) override;

protected:
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    TNotifyEvent onClick_;
};

}  // namespace forms
