// The program's classes: which property groups each takes and what it holds.
#include "formdesc/program_classes.h"

namespace formdesc {

namespace {
using TGroup = TPropertyGroup;
using TKind = TClassKind;

// What every control with a window of its own takes.
constexpr TGroup kWindowed = TGroup::Placed | TGroup::Control | TGroup::Font;
}  // namespace

constinit const TClassRules kGroupBoxClass = {"TGroupBox", TKind::Control, kWindowed | TGroup::Caption, TKind::Control};
constinit const TClassRules kLabelClass = {"TLabel", TKind::Control,
                                           TGroup::Placed | TGroup::Caption | TGroup::Font | TGroup::Text};
constinit const TClassRules kEditClass = {"TEdit", TKind::Control, kWindowed | TGroup::Color};
constinit const TClassRules kMemoClass = {"TMemo", TKind::Control,
                                          kWindowed | TGroup::Color | TGroup::ScrollBars | TGroup::ReadOnly};
constinit const TClassRules kListBoxClass = {"TListBox", TKind::Control,
                                             kWindowed | TGroup::Color | TGroup::ItemHeight | TGroup::Click};
constinit const TClassRules kButtonClass = {"TButton", TKind::Control, kWindowed | TGroup::Caption | TGroup::Click};
constinit const TClassRules kBitBtnClass = {"TBitBtn", TKind::Control,
                                            kWindowed | TGroup::Caption | TGroup::Glyph | TGroup::Click};
constinit const TClassRules kCheckBoxClass = {"TCheckBox", TKind::Control, kWindowed | TGroup::Caption | TGroup::Click};
constinit const TClassRules kMainMenuClass = {"TMainMenu", TKind::MainMenu, TGroup::None, TKind::MenuItem};
constinit const TClassRules kMenuItemClass = {"TMenuItem", TKind::MenuItem,
                                              TGroup::Caption | TGroup::Control | TGroup::Click, TKind::MenuItem};

namespace {
constinit const TClassRules* const kClasses[] = {
    &kGroupBoxClass, &kLabelClass,  &kEditClass,     &kMemoClass,     &kListBoxClass,
    &kButtonClass,   &kBitBtnClass, &kCheckBoxClass, &kMainMenuClass, &kMenuItemClass,
};
}  // namespace

std::span<const TClassRules* const> ProgramClasses() {
    return kClasses;
}

const TClassRules* FindProgramClass(std::string_view className) {
    for (const TClassRules* rules : kClasses)
        if (rules->Name == className) return rules;
    return nullptr;
}

TComponentSettings ReadForm(std::string_view text, std::string_view fileName) {
    return ReadFormDescription(text, fileName, FindProgramClass);
}

}  // namespace formdesc
