// What a window class offers its form description: the class and object name
// of the window itself, a field for each of its controls and menu items (of
// that object's class) and the handlers its events may name. A window class
// keeps these in one list, read both by the window layer, which declares and
// binds the members from it, and by the form test, which checks the program's
// forms against it without a window system:
//
//   #define UNIT9_FIELDS(FIELD) FIELD(TButton, OkButton) FIELD(TEdit, NameEdit)
//   #define UNIT9_HANDLERS(HANDLER) HANDLER(OkButtonClick)
//   inline constexpr formdesc::TFieldName kUnit9Fields[] = {UNIT9_FIELDS(LORVANE_FIELD_NAME)};
//   inline constexpr std::string_view kUnit9Handlers[] = {UNIT9_HANDLERS(LORVANE_HANDLER_NAME)};
#pragma once

#include <span>
#include <string_view>

#include "formdesc/component_settings.h"

namespace formdesc {

struct TFieldName {
    std::string_view Name;       // DescrMemo
    std::string_view ClassName;  // TMemo: the class of the object the field holds
};

struct TWindowNames {
    std::string_view FormName;   // Form1
    std::string_view ClassName;  // TForm1
    std::span<const TFieldName> Fields;
    std::span<const std::string_view> Handlers;
};

// A window class's list entries as names.
#define LORVANE_FIELD_NAME(Class, Name) ::formdesc::TFieldName{#Name, #Class},
#define LORVANE_HANDLER_NAME(Name) std::string_view{#Name},

// Checks a read description against the names of its window class: the form
// is of that class and name, every object has a field of its class and every
// field an object, and every handler named exists. Throws TFormError at the
// place of the first fault.
void CheckNames(const TComponentSettings& form, const TWindowNames& names, std::string_view file);

}  // namespace formdesc
