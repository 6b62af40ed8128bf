// How a window makes the control for each control class of the form
// descriptions: the object (and through it the system control) and the
// background it shows where its description gives no colour. Each factory is
// keyed to its class's rules in formdesc/program_classes.h, which say what a
// description of the class may hold.
#pragma once

#include <memory>

#include "formdesc/component_settings.h"
#include "formdesc/form_classes.h"

namespace forms {

class TControl;
struct TControlArgs;

struct TControlFactory {
    const formdesc::TClassRules* Class;
    formdesc::TColorSetting Background;  // Inherit: the parent's
    std::unique_ptr<TControl> (*Create)(const TControlArgs& args);
};

// The factory of a control class; nullptr for a class that makes no control
// (the form builds its menu bar itself).
const TControlFactory* FindControlFactory(const formdesc::TClassRules& rules);

}  // namespace forms
