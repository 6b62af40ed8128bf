// The classes the program's form descriptions may name, with the rules each
// is read by: its property groups and the kinds of object it may hold. The
// window layer makes a control of each control class here, by a factory
// keyed to its entry (forms/control_factories.cpp); the menus it builds
// itself. A new class is its entry here and in program_classes.cpp.
#pragma once

#include <span>
#include <string_view>

#include "formdesc/component_settings.h"
#include "formdesc/form_classes.h"

namespace formdesc {

extern const TClassRules kGroupBoxClass;
extern const TClassRules kLabelClass;
extern const TClassRules kEditClass;
extern const TClassRules kMemoClass;
extern const TClassRules kListBoxClass;
extern const TClassRules kButtonClass;
extern const TClassRules kBitBtnClass;
extern const TClassRules kCheckBoxClass;
extern const TClassRules kMainMenuClass;
extern const TClassRules kMenuItemClass;

// Every class above.
std::span<const TClassRules* const> ProgramClasses();

// The rules of the class named `className`; nullptr when the program has none.
const TClassRules* FindProgramClass(std::string_view className);

// Parses and checks a description with the program's classes.
TComponentSettings ReadForm(std::string_view text, std::string_view fileName);

}  // namespace formdesc
