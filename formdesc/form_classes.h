// The rules a form description is checked against, and the typed reading of
// a form. Properties come in groups (form_classes.cpp says which properties a
// group holds and how each is read); a class names the groups it accepts and
// the kinds of object it may hold. Anything else is an error naming the file,
// line and column. The program's own classes are listed in program_classes.h.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "formdesc/component_settings.h"
#include "formdesc/form_description.h"

namespace formdesc {

enum class TPropertyGroup : unsigned {
    None = 0,
    Placed = 1u << 0,      // Bounds
    Control = 1u << 1,     // TabOrder, Enabled
    Caption = 1u << 2,     // Caption
    Color = 1u << 3,       // Color
    Font = 1u << 4,        // Font.Name, Font.Height, Font.Style, Font.Color
    Text = 1u << 5,        // Alignment, WordWrap
    ScrollBars = 1u << 6,  // ScrollBars
    ReadOnly = 1u << 7,    // ReadOnly
    ItemHeight = 1u << 8,  // ItemHeight
    Glyph = 1u << 9,       // Glyph
    Menu = 1u << 10,       // Menu: the form's main menu
    Click = 1u << 11,      // OnClick
};

// What an object is to its window: the window itself, a control in it, its
// main menu, or an item of a menu.
enum class TClassKind : unsigned {
    None = 0,
    Form = 1u << 0,
    Control = 1u << 1,
    MainMenu = 1u << 2,
    MenuItem = 1u << 3,
};

// Both enums are sets of flags: combined with |, tested with Has.
template <class T>
concept FlagSet = std::is_same_v<T, TPropertyGroup> || std::is_same_v<T, TClassKind>;

template <FlagSet T>
constexpr T operator|(T a, T b) {
    using TBits = std::underlying_type_t<T>;
    return static_cast<T>(static_cast<TBits>(a) | static_cast<TBits>(b));
}

template <FlagSet T>
constexpr bool Has(T set, T flag) {
    using TBits = std::underlying_type_t<T>;
    return (static_cast<TBits>(set) & static_cast<TBits>(flag)) != 0;
}

struct TClassRules {
    std::string_view Name;  // as form descriptions write it: TButton
    TClassKind Kind = TClassKind::Control;
    TPropertyGroup Properties = TPropertyGroup::None;
    TClassKind Children = TClassKind::None;  // the kinds of object it may hold
};

// The root object of every description is the window itself, of the window's
// own class (TForm1).
inline constexpr TClassRules kFormRules = {"", TClassKind::Form,
                                           TPropertyGroup::Placed | TPropertyGroup::Caption | TPropertyGroup::Font |
                                               TPropertyGroup::Color | TPropertyGroup::Menu,
                                           TClassKind::Control | TClassKind::MainMenu};

// Finds the rules of a class by its name; nullptr for a class there is none of.
using TClassLookup = std::function<const TClassRules*(std::string_view className)>;

// Parses and checks a whole description; the root object is the form.
TComponentSettings ReadFormDescription(std::string_view text, std::string_view fileName, const TClassLookup& classes);

}  // namespace formdesc
