// A push button.
#pragma once

#include "forms/control.h"

namespace forms {

class TButton : public TControl {
public:
    TButton(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);

    // Presses the button as the keyboard's Enter does.
    void Click();
    bool SetEvent(const std::string& event, TNotifyEvent handler) override;

protected:
    TButton(TForm& form, const TComponentSpec& spec, const TControlStyle& style);
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    TNotifyEvent onClick_;
};

}  // namespace forms
