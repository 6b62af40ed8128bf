// Binding a form description to a window class. The class lists the fields
// and handlers its description may name once (formdesc/window_names.h); from
// that list it declares its members and builds its binding table:
//
//   class TForm9 : public forms::TForm {
//       UNIT9_FIELDS(LORVANE_DECLARE_FIELD)      // forms::TButton* OkButton = nullptr; ...
//       UNIT9_HANDLERS(LORVANE_DECLARE_HANDLER)  // void OkButtonClick(); ...
//   };
//   #define BIND_FIELD(Class, Name) forms::BindField(#Name, &TForm9::Name),
//   #define BIND_HANDLER(Name) forms::BindHandler(#Name, &TForm9::Name),
//   static const TBindingTable table = {kUnit9Names, {UNIT9_FIELDS(BIND_FIELD)}, {UNIT9_HANDLERS(BIND_HANDLER)}};
//
// The window checks the description against the names before it makes
// anything, so a name the class lacks fails with the file, line and column.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "formdesc/window_names.h"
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
    formdesc::TWindowNames Names;
    std::vector<TFieldBinding> Fields;
    std::vector<THandlerBinding> Handlers;
};

#define LORVANE_DECLARE_FIELD(Class, Name) forms::Class* Name = nullptr;
#define LORVANE_DECLARE_HANDLER(Name) void Name();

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
