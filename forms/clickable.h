// OnClick, the event that buttons, check boxes, list boxes and menu items
// raise, written once: the form binds the handler the description names, and
// the component raises the event when the user clicks it.
#pragma once

#include "forms/control.h"

namespace forms {

class TClickable {
public:
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // Runs the bound handler, if there is one, through `host`, which shows
    // any error it raises.
    void RaiseClick(TControlHost& host) const {
        if (onClick_) host.RunHandler(onClick_);
    }

protected:
    TClickable() = default;
    ~TClickable() = default;

private:
    TNotifyEvent onClick_;
};

// A control whose window reports a click as a WM_COMMAND notification.
class TClickableControl : public TControl, public TClickable {
protected:
    using TControl::TControl;

    // Whether a notification code from the control's window is a click.
    virtual bool IsClick(WORD code) const = 0;

    bool HandleNotification(WORD code) override {
        if (!IsClick(code)) return false;
        RaiseClick(Host());
        return true;
    }
};

}  // namespace forms
