// A label: static text drawn on its parent's background, in its own font
// colour, aligned and wrapped as the description says.
#pragma once

#include "forms/control.h"

namespace forms {

class TLabel : public TControl {
public:
    explicit TLabel(const TControlArgs& args);
};

}  // namespace forms
