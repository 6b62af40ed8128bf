// A check box on its parent's background.
#pragma once

#include "forms/clickable.h"

namespace forms {

class TCheckBox : public TClickableControl {
public:
    explicit TCheckBox(const TControlArgs& args);

    bool Checked() const;
    void SetChecked(bool checked);

protected:
    bool IsClick(WORD code) const override { return code == BN_CLICKED; }
};

}  // namespace forms
