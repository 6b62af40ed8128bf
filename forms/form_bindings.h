// Binding a form description to a window class. The class lists the fields
// and handlers its description may name once (formdesc/window_names.h); from
// that list it declares its members and builds its binding table:
//
//   class TForm9 : public forms::TForm {
//       UNIT9_FIELDS(LORVANE_DECLARE_FIELD)      // forms::TButton* OkButton = nullptr; ...
//       UNIT9_HANDLERS(LORVANE_DECLARE_HANDLER)  // void OkButtonClick(); ...
//   };
//   static constexpr forms::TBindingTable table = {
//       kUnit9Names,
//       [](forms::TForm& form, std::size_t index, forms::TComponent& component) {
//           LORVANE_BIND_FIELDS(TForm9, UNIT9_FIELDS)
//       },
//       [](forms::TForm& form, std::size_t index) { LORVANE_CALL_HANDLERS(TForm9, UNIT9_HANDLERS) }};
//
// Made from the same list, the bindings take the names' order: the field or
// handler at an index is the one the names list at that index.
//
// The window checks the description against the names before it makes
// anything, so a name the class lacks fails with the file, line and column.
#pragma once

#include <cstddef>

#include "formdesc/window_names.h"
#include "forms/component.h"

namespace forms {

class TForm;

// One function of the window class binds every field and one calls every
// handler, both made from its lists when the program is built: no table to
// fill at start-up and no function for each member.
// Stores the component in the field at `index`; false when it is of another type.
using TFieldStore = bool (*)(TForm& form, std::size_t index, TComponent& component);
// Runs the handler at `index`.
using THandlerCall = void (*)(TForm& form, std::size_t index);

struct TBindingTable {
    formdesc::TWindowNames Names;
    TFieldStore StoreField;
    THandlerCall CallHandler;
};

#define LORVANE_DECLARE_FIELD(Class, Name) forms::Class* Name = nullptr;
#define LORVANE_DECLARE_HANDLER(Name) void Name();

template <class TField>
bool StoreAs(TField*& field, TComponent& component) {
    field = dynamic_cast<TField*>(&component);
    return field != nullptr;
}

// The bodies of a window class's two binding functions, one step for each
// entry of its lists, in their order.
#define LORVANE_STORE_FIELD_STEP(Class, Name) \
    if (index == entry++) return forms::StoreAs(self.Name, component);
#define LORVANE_CALL_HANDLER_STEP(Name) \
    if (index == entry++) return self.Name();
#define LORVANE_BIND_FIELDS(Window, LIST)    \
    auto& self = static_cast<Window&>(form); \
    std::size_t entry = 0;                   \
    LIST(LORVANE_STORE_FIELD_STEP)           \
    return false;
#define LORVANE_CALL_HANDLERS(Window, LIST)  \
    auto& self = static_cast<Window&>(form); \
    std::size_t entry = 0;                   \
    LIST(LORVANE_CALL_HANDLER_STEP)

}  // namespace forms
