// One entry per class a form description may name, declared beside the class's
// own code: the rules its descriptions are read by (its name, property groups
// and the kinds of object it holds), the background it shows where the
// description gives no colour, and how it is created. The entries are listed
// in one table, component_classes.cpp.
#pragma once

#include <memory>
#include <string_view>

#include "formdesc/component_settings.h"
#include "formdesc/form_classes.h"

namespace forms {

class TControl;
struct TControlArgs;

using TCreateControl = std::unique_ptr<TControl> (*)(const TControlArgs& args);

struct TComponentClass {
    formdesc::TClassRules Rules;
    formdesc::TColorSetting Background;  // Inherit: the parent's
    TCreateControl Create = nullptr;     // controls only: the form builds its menu itself
};

template <class TControlType>
std::unique_ptr<TControl> CreateControl(const TControlArgs& args) {
    return std::make_unique<TControlType>(args);
}

// The entry of a control class.
template <class TControlType>
constexpr TComponentClass ControlClass(std::string_view name, formdesc::TPropertyGroup properties,
                                       formdesc::TColorSetting background = {},
                                       formdesc::TClassKind children = formdesc::TClassKind::None) {
    return {{name, formdesc::TClassKind::Control, properties, children}, background, &CreateControl<TControlType>};
}

// The entry of a menu class; the form builds its menu bar itself.
constexpr TComponentClass MenuClass(formdesc::TClassRules rules) {
    return {rules, {}, nullptr};
}

// The entry of the class named `className`; nullptr when there is none.
const TComponentClass* FindComponentClass(std::string_view className);

// Reads a form description with the program's classes.
formdesc::TComponentSettings ReadForm(std::string_view text, std::string_view fileName);

}  // namespace forms
