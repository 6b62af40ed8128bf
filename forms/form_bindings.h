// Binding a form description to a window class: one table per class names its
// control fields and its handler methods, so the description can refer to
// them by name and a name the class lacks is caught when the window is made.
//
//   static const TBindingTable table = {
//       {BindField("DescrMemo", &TForm1::DescrMemo), ...},
//       {BindHandler("GenerateDescrBtnClick", &TForm1::GenerateDescrBtnClick), ...}};
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "forms/component.h"

namespace forms {

class TForm;

struct TFieldBinding {
    std::string_view Name;
    // Stores the component in the field; false when it is of another type.
    std::function<bool(TForm&, TComponent&)> Bind;
};

struct THandlerBinding {
    std::string_view Name;
    std::function<void(TForm&)> Call;
};

struct TBindingTable {
    std::vector<TFieldBinding> Fields;
    std::vector<THandlerBinding> Handlers;
};

template <class TOwner, class TField>
TFieldBinding BindField(std::string_view name, TField* TOwner::*field) {
    return {name, [field](TForm& form, TComponent& component) {
                auto* typed = dynamic_cast<TField*>(&component);
                if (!typed) return false;
                static_cast<TOwner&>(form).*field = typed;
                return true;
            }};
}

template <class TOwner>
THandlerBinding BindHandler(std::string_view name, void (TOwner::*method)()) {
    return {name, [method](TForm& form) { (static_cast<TOwner&>(form).*method)(); }};
}

}  // namespace forms
