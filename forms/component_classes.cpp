// Every class a form description may name. Each entry is declared beside its
// class's code; a new control class is its own file and one line here.
#include "forms/bit_btn.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/component_class.h"
#include "forms/edit.h"
#include "forms/group_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/main_menu.h"
#include "forms/memo.h"

namespace forms {

namespace {

const TComponentClass* const kClasses[] = {
    &kGroupBoxClass, &kLabelClass,  &kEditClass,     &kMemoClass,     &kListBoxClass,
    &kBitBtnClass,   &kButtonClass, &kCheckBoxClass, &kMainMenuClass, &kMenuItemClass,
};

}  // namespace

const TComponentClass* FindComponentClass(std::string_view className) {
    for (const TComponentClass* entry : kClasses)
        if (entry->Rules.Name == className) return entry;
    return nullptr;
}

formdesc::TComponentSettings ReadForm(std::string_view text, std::string_view fileName) {
    return formdesc::ReadFormDescription(text, fileName,
                                         [](std::string_view className) -> const formdesc::TClassRules* {
                                             const TComponentClass* entry = FindComponentClass(className);
                                             return entry ? &entry->Rules : nullptr;
                                         });
}

}  // namespace forms
