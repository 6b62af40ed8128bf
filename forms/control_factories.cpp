// One factory per control class of the program's form descriptions.
#include "forms/control_factories.h"

#include "formdesc/program_classes.h"
#include "forms/bit_btn.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/edit.h"
#include "forms/group_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/memo.h"

namespace forms {

namespace {

using formdesc::SystemColor;
using formdesc::TSystemColor;

template <class TControlType>
std::unique_ptr<TControl> Create(const TControlArgs& args) {
    return std::make_unique<TControlType>(args);
}

constinit const TControlFactory kFactories[] = {
    {&formdesc::kGroupBoxClass, {}, &Create<TGroupBox>},
    {&formdesc::kLabelClass, {}, &Create<TLabel>},
    {&formdesc::kEditClass, SystemColor(TSystemColor::Window), &Create<TEdit>},
    {&formdesc::kMemoClass, SystemColor(TSystemColor::Window), &Create<TMemo>},
    {&formdesc::kListBoxClass, SystemColor(TSystemColor::Window), &Create<TListBox>},
    {&formdesc::kButtonClass, SystemColor(TSystemColor::BtnFace), &Create<TButton>},
    {&formdesc::kBitBtnClass, SystemColor(TSystemColor::BtnFace), &Create<TBitBtn>},
    {&formdesc::kCheckBoxClass, {}, &Create<TCheckBox>},
};

}  // namespace

const TControlFactory* FindControlFactory(const formdesc::TClassRules& rules) {
    for (const TControlFactory& factory : kFactories)
        if (factory.Class == &rules) return &factory;
    return nullptr;
}

}  // namespace forms
