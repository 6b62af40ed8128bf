// The property tables of the control classes, and the typed reading of a form.
#include "forms/form_spec.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace forms {

namespace {

// A value of the wrong kind; turned into a TFormError at the value's place.
struct TValueError {
    // Text that Apply places after the property's key in the TFormError it raises; it carries no
    // position of its own, because the error is placed at the value.
    std::string Message;
};

using TSetter = std::function<void(TComponentSpec&, const TFormValue&)>;

// One property that a class accepts. Apply compares Key with the property's key exactly and calls
// Set, which checks the value's kind and range, writes the result into the spec, and throws
// TValueError on a mismatch.
struct TPropertyRule {
    std::string_view Key;
    TSetter Set;
};

long long Number(const TFormValue& v) {
    if (v.Kind != TFormValue::TKind::Number) throw TValueError{"expected a number"};
    return v.Number;
}

// Both bounds are inclusive. For example, a Font.Height of 0 with min 1 and max 500 throws
// "expected a number from 1 to 500". The check runs on the long long before the cast to int, and
// every range passed here lies well within int.
int SmallNumber(const TFormValue& v, long long min, long long max) {
    const long long n = Number(v);
    if (n < min || n > max)
        throw TValueError{"expected a number from " + std::to_string(min) + " to " + std::to_string(max)};
    return static_cast<int>(n);
}

const std::string& Text(const TFormValue& v) {
    if (v.Kind != TFormValue::TKind::String) throw TValueError{"expected a \"string\""};
    return v.Text;
}

const std::string& Name(const TFormValue& v) {
    if (v.Kind != TFormValue::TKind::Name) throw TValueError{"expected a name"};
    return v.Text;
}

// Compares the name case-sensitively with each word in order and returns the first match. While it
// searches it gathers the words already tried, so a failure names every choice: Boolean given Yes
// tries True, then False, and throws "unknown value Yes; expected one of True, False". A value
// that is not a name already fails in Name.
template <class TEnum>
TEnum OneOf(const TFormValue& v, std::initializer_list<std::pair<std::string_view, TEnum>> choices) {
    const std::string& name = Name(v);
    std::string known;
    for (const auto& [word, value] : choices) {
        if (word == name) return value;
        known += (known.empty() ? "" : ", ") + std::string(word);
    }
    throw TValueError{"unknown value " + name + "; expected one of " + known};
}

bool Boolean(const TFormValue& v) {
    return OneOf<bool>(v, {{"True", true}, {"False", false}});
}

// A colour literal becomes an RGB colour, and the name None means no colour. Any other value must
// be one of the listed system colour names, so a number or a string fails in OneOf with "expected
// a name".
TColorSpec Color(const TFormValue& v) {
    TColorSpec color;
    if (v.Kind == TFormValue::TKind::Color) {
        color.Kind = TColorSpec::TKind::Rgb;
        color.Rgb = static_cast<unsigned>(v.Number);
        return color;
    }
    if (v.Kind == TFormValue::TKind::Name && v.Text == "None") {
        color.Kind = TColorSpec::TKind::None;
        return color;
    }
    color.Kind = TColorSpec::TKind::System;
    color.System = OneOf<TSystemColor>(v, {{"WindowText", TSystemColor::WindowText},
                                           {"Window", TSystemColor::Window},
                                           {"BtnFace", TSystemColor::BtnFace},
                                           {"BtnHighlight", TSystemColor::BtnHighlight},
                                           {"MenuBar", TSystemColor::MenuBar},
                                           {"AppWorkspace", TSystemColor::AppWorkspace}});
    return color;
}

// Left and top may be negative but width and height may not, and each is held to at most 100000 in
// size. So 10, -5, 200, 0 is accepted, while 0, 0, -1, 10 fails on the width.
TBounds Bounds(const TFormValue& v) {
    if (v.Kind != TFormValue::TKind::List || v.Items.size() != 4)
        throw TValueError{"expected four numbers: left, top, width, height"};
    constexpr int kMax = 100000;
    return {SmallNumber(v.Items[0], -kMax, kMax), SmallNumber(v.Items[1], -kMax, kMax),
            SmallNumber(v.Items[2], 0, kMax), SmallNumber(v.Items[3], 0, kMax)};
}

// The setter returned here appends an entry with the event name, the handler's name and the
// value's position. A repeated OnClick therefore adds a second entry rather than replacing the
// first. The captured view refers to a string literal.
TSetter Event(std::string_view event) {
    return [event](TComponentSpec& c, const TFormValue& v) {
        c.Events.push_back({std::string(event), Name(v), v.Pos});
    };
}

// Property groups; a class's table is the groups it takes.
const std::vector<TPropertyRule> kPlaced = {
    {"Bounds", [](TComponentSpec& c, const TFormValue& v) { c.Bounds = Bounds(v); }},
};
const std::vector<TPropertyRule> kControl = {
    {"TabOrder", [](TComponentSpec& c, const TFormValue& v) { c.TabOrder = SmallNumber(v, 0, 10000); }},
    {"Enabled", [](TComponentSpec& c, const TFormValue& v) { c.Enabled = Boolean(v); }},
};
const std::vector<TPropertyRule> kCaption = {
    {"Caption", [](TComponentSpec& c, const TFormValue& v) { c.Caption = Text(v); }},
};
const std::vector<TPropertyRule> kColor = {
    {"Color", [](TComponentSpec& c, const TFormValue& v) { c.Color = Color(v); }},
};
const std::vector<TPropertyRule> kFont = {
    {"Font.Name", [](TComponentSpec& c, const TFormValue& v) { c.Font.Name = Text(v); }},
    {"Font.Height", [](TComponentSpec& c, const TFormValue& v) { c.Font.Height = SmallNumber(v, 1, 500); }},
    {"Font.Style",
     [](TComponentSpec& c, const TFormValue& v) {
         // Font.Style accepts only the single names Regular or Bold.
         c.Font.Bold = OneOf<bool>(v, {{"Regular", false}, {"Bold", true}});
         // BoldSet records that Font.Style was written at all, since Bold by itself cannot tell
         // Regular apart from no style given.
         c.Font.BoldSet = true;
     }},
    {"Font.Color", [](TComponentSpec& c, const TFormValue& v) { c.Font.Color = Color(v); }},
};
const std::vector<TPropertyRule> kClick = {{"OnClick", Event("OnClick")}};
const std::vector<TPropertyRule> kScrollBars = {
    {"ScrollBars",
     [](TComponentSpec& c, const TFormValue& v) {
         c.ScrollBars = OneOf<TScrollBars>(v, {{"None", TScrollBars::None},
                                               {"Horizontal", TScrollBars::Horizontal},
                                               {"Vertical", TScrollBars::Vertical},
                                               {"Both", TScrollBars::Both}});
     }},
    {"ReadOnly", [](TComponentSpec& c, const TFormValue& v) { c.ReadOnly = Boolean(v); }},
};
const std::vector<TPropertyRule> kText = {
    {"Alignment",
     [](TComponentSpec& c, const TFormValue& v) {
         c.Alignment = OneOf<TAlignment>(
             v, {{"Left", TAlignment::Left}, {"Center", TAlignment::Center}, {"Right", TAlignment::Right}});
     }},
    {"WordWrap", [](TComponentSpec& c, const TFormValue& v) { c.WordWrap = Boolean(v); }},
};
// The value's position is kept with the menu's name so ReadForm can point at this value if no such
// menu is found.
const std::vector<TPropertyRule> kForm = {
    {"Menu",
     [](TComponentSpec& c, const TFormValue& v) {
         c.Menu = Name(v);
         c.MenuPos = v.Pos;
     }},
};
const std::vector<TPropertyRule> kListBox = {
    {"ItemHeight", [](TComponentSpec& c, const TFormValue& v) { c.ItemHeight = SmallNumber(v, 1, 1000); }},
};
const std::vector<TPropertyRule> kGlyph = {
    {"Glyph", [](TComponentSpec& c, const TFormValue& v) { c.Glyph = Name(v); }},
};

// Apply searches Groups in order. Read checks each nested object's class against Children.
struct TClassInfo {
    TControlClass Class;
    std::vector<const std::vector<TPropertyRule>*> Groups;
    std::vector<TControlClass> Children;  // the classes it may hold
};

// The classes a form or a group box may hold. TGroupBox is among them, so boxes can nest.
const std::vector<TControlClass> kVisualControls = {
    TControlClass::GroupBox, TControlClass::Label,  TControlClass::Edit,     TControlClass::Memo,
    TControlClass::ListBox,  TControlClass::BitBtn, TControlClass::CheckBox, TControlClass::Button,
};

// A form holds the visual controls plus a main menu. A group box takes kVisualControls alone, so a
// menu can only be a direct child of the form.
std::vector<TControlClass> FormChildren() {
    auto children = kVisualControls;
    children.push_back(TControlClass::MainMenu);
    return children;
}

// Built once, on the first call. Keys are the class names as written in the description, matched
// exactly. The form's own class is not here, so an object nested anywhere can only be read with
// one of these tables.
const std::map<std::string_view, TClassInfo>& Classes() {
    static const std::map<std::string_view, TClassInfo> classes = {
        {"TGroupBox", {TControlClass::GroupBox, {&kPlaced, &kControl, &kCaption, &kFont}, kVisualControls}},
        {"TLabel", {TControlClass::Label, {&kPlaced, &kCaption, &kFont, &kText}, {}}},
        {"TEdit", {TControlClass::Edit, {&kPlaced, &kControl, &kFont, &kColor}, {}}},
        {"TMemo", {TControlClass::Memo, {&kPlaced, &kControl, &kFont, &kColor, &kScrollBars}, {}}},
        {"TListBox", {TControlClass::ListBox, {&kPlaced, &kControl, &kFont, &kColor, &kListBox, &kClick}, {}}},
        {"TBitBtn", {TControlClass::BitBtn, {&kPlaced, &kControl, &kCaption, &kFont, &kGlyph, &kClick}, {}}},
        {"TCheckBox", {TControlClass::CheckBox, {&kPlaced, &kControl, &kCaption, &kFont, &kClick}, {}}},
        {"TButton", {TControlClass::Button, {&kPlaced, &kControl, &kCaption, &kFont, &kClick}, {}}},
        {"TMainMenu", {TControlClass::MainMenu, {}, {TControlClass::MenuItem}}},
        {"TMenuItem", {TControlClass::MenuItem, {&kCaption, &kControl, &kClick}, {TControlClass::MenuItem}}},
    };
    return classes;
}

// The root's table, used whatever class name the root gives.
const TClassInfo& FormClass() {
    static const TClassInfo form = {
        TControlClass::Form, {&kPlaced, &kCaption, &kFont, &kColor, &kForm}, FormChildren()};
    return form;
}

class TSpecReader {
public:
    explicit TSpecReader(std::string_view file) : file_(file) {}

    // The whole tree is read before the Menu check. Only the form's direct children are searched,
    // which is enough, because only the form's table allows a MainMenu.
    TComponentSpec ReadForm(const TFormObject& root) {
        // The root is the window itself, of the window's own class (TForm1).
        TComponentSpec form = Read(root, FormClass());
        // An empty Menu asks for no menu.
        if (!form.Menu.empty()) {
            const auto menu = std::find_if(form.Children.begin(), form.Children.end(), [&](const auto& c) {
                return c.Class == TControlClass::MainMenu && c.Name == form.Menu;
            });
            if (menu == form.Children.end()) throw TFormError(file_, form.MenuPos, "no main menu named " + form.Menu);
        }
        return form;
    }

private:
    // Applies the object's properties, then reads each child recursively with its own class's
    // table, after checking that the child's class is allowed inside this one.
    TComponentSpec Read(const TFormObject& object, const TClassInfo& info) {
        // names_ lasts for the whole reader, so names must be unique across the entire form, not
        // only among siblings.
        if (!names_.insert(object.Name).second)
            throw TFormError(file_, object.Pos, "a second object named " + object.Name);
        TComponentSpec spec;
        spec.Class = info.Class;
        spec.ClassName = object.ClassName;
        spec.Name = object.Name;
        spec.Pos = object.Pos;
        for (const auto& property : object.Properties) Apply(spec, info, property);
        for (const auto& child : object.Children) {
            const auto found = Classes().find(child.ClassName);
            if (found == Classes().end()) throw TFormError(file_, child.Pos, "unknown class " + child.ClassName);
            const TClassInfo& childInfo = found->second;
            // For example, a TMenuItem inside a TGroupBox fails with "TMenuItem cannot be placed
            // in TGroupBox", because MenuItem is not in kVisualControls.
            if (std::find(info.Children.begin(), info.Children.end(), childInfo.Class) == info.Children.end())
                throw TFormError(file_, child.Pos, child.ClassName + " cannot be placed in " + object.ClassName);
            spec.Children.push_back(Read(child, childInfo));
        }
        return spec;
    }

    // Uses the first rule whose key matches. A key in none of the class's groups is unknown, for
    // example ItemHeight on a TEdit. A repeated property runs its setter again, so the last value
    // wins.
    void Apply(TComponentSpec& spec, const TClassInfo& info, const TFormProperty& property) {
        for (const auto* group : info.Groups) {
            for (const auto& rule : *group) {
                if (rule.Key != property.Key) continue;
                try {
                    rule.Set(spec, property.Value);
                } catch (const TValueError& error) {
                    throw TFormError(file_, property.Value.Pos, property.Key + ": " + error.Message);
                }
                return;
            }
        }
        throw TFormError(file_, property.Pos, "unknown property " + property.Key + " of " + spec.ClassName);
    }

    // A view of the name passed to ReadFormDescription. It stays valid because the reader lives
    // only within that call.
    std::string_view file_;
    std::set<std::string> names_;
};

}  // namespace

// Parses the text, then types it with a fresh reader, so object names never carry over from one
// file to the next.
TComponentSpec ReadFormDescription(std::string_view text, std::string_view fileName) {
    return TSpecReader(fileName).ReadForm(ParseFormDescription(text, fileName));
}

}  // namespace forms
