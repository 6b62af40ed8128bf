// A push button.
#pragma once

#include "forms/clickable.h"

namespace forms {

class TButton : public TClickableControl {
public:
    explicit TButton(const TControlArgs& args);

    // Presses the button as the keyboard's Enter does.
    void Click();

protected:
    // For buttons drawn another way.
    TButton(const TControlArgs& args, const TSystemWindow& window);
    // An owner-drawn button reports a quick second click as a double click.
    bool IsClick(WORD code) const override { return code == BN_CLICKED || code == BN_DBLCLK; }
};

}  // namespace forms
