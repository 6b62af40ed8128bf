// The properties each group holds and how their values are read, and the
// typed reading of a form against the rules of its classes.
#include "formdesc/form_classes.h"

#include <algorithm>
#include <set>

namespace forms {

namespace {

// A value of the wrong kind; turned into a TFormError at the value's place.
struct TValueError {
    std::string Message;
};

long long Number(const TFormValue& v) {
    if (v.Kind != TFormValue::TKind::Number) throw TValueError{"expected a number"};
    return v.Number;
}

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

TColorSpec ColorValue(const TFormValue& v) {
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

TBounds Bounds(const TFormValue& v) {
    if (v.Kind != TFormValue::TKind::List || v.Items.size() != 4)
        throw TValueError{"expected four numbers: left, top, width, height"};
    constexpr int kMax = 100000;
    return {SmallNumber(v.Items[0], -kMax, kMax), SmallNumber(v.Items[1], -kMax, kMax),
            SmallNumber(v.Items[2], 0, kMax), SmallNumber(v.Items[3], 0, kMax)};
}

// Every property a description may set, the group it belongs to, and how its
// value is read. A class accepts the properties of the groups it names.
struct TPropertyRule {
    std::string_view Key;
    TPropertyGroup Group;
    void (*Set)(TComponentSpec& spec, const TFormValue& value);
};

using TGroup = TPropertyGroup;

constexpr TPropertyRule kProperties[] = {
    {"Bounds", TGroup::Placed, [](TComponentSpec& c, const TFormValue& v) { c.Bounds = Bounds(v); }},
    {"TabOrder", TGroup::Control,
     [](TComponentSpec& c, const TFormValue& v) { c.TabOrder = SmallNumber(v, 0, 10000); }},
    {"Enabled", TGroup::Control, [](TComponentSpec& c, const TFormValue& v) { c.Enabled = Boolean(v); }},
    {"Caption", TGroup::Caption, [](TComponentSpec& c, const TFormValue& v) { c.Caption = Text(v); }},
    {"Color", TGroup::Color, [](TComponentSpec& c, const TFormValue& v) { c.Color = ColorValue(v); }},
    {"Font.Name", TGroup::Font, [](TComponentSpec& c, const TFormValue& v) { c.Font.Name = Text(v); }},
    {"Font.Height", TGroup::Font,
     [](TComponentSpec& c, const TFormValue& v) { c.Font.Height = SmallNumber(v, 1, 500); }},
    {"Font.Style", TGroup::Font,
     [](TComponentSpec& c, const TFormValue& v) {
         c.Font.Bold = OneOf<bool>(v, {{"Regular", false}, {"Bold", true}});
         c.Font.BoldSet = true;
     }},
    {"Font.Color", TGroup::Font, [](TComponentSpec& c, const TFormValue& v) { c.Font.Color = ColorValue(v); }},
    {"Alignment", TGroup::Text,
     [](TComponentSpec& c, const TFormValue& v) {
         c.Alignment = OneOf<TAlignment>(
             v, {{"Left", TAlignment::Left}, {"Center", TAlignment::Center}, {"Right", TAlignment::Right}});
     }},
    {"WordWrap", TGroup::Text, [](TComponentSpec& c, const TFormValue& v) { c.WordWrap = Boolean(v); }},
    {"ScrollBars", TGroup::ScrollBars,
     [](TComponentSpec& c, const TFormValue& v) {
         c.ScrollBars = OneOf<TScrollBars>(v, {{"None", TScrollBars::None},
                                               {"Horizontal", TScrollBars::Horizontal},
                                               {"Vertical", TScrollBars::Vertical},
                                               {"Both", TScrollBars::Both}});
     }},
    {"ReadOnly", TGroup::ReadOnly, [](TComponentSpec& c, const TFormValue& v) { c.ReadOnly = Boolean(v); }},
    {"ItemHeight", TGroup::ItemHeight,
     [](TComponentSpec& c, const TFormValue& v) { c.ItemHeight = SmallNumber(v, 1, 1000); }},
    {"Glyph", TGroup::Glyph, [](TComponentSpec& c, const TFormValue& v) { c.Glyph = Name(v); }},
    {"Menu", TGroup::Menu,
     [](TComponentSpec& c, const TFormValue& v) {
         c.Menu = Name(v);
         c.MenuPos = v.Pos;
     }},
    {"OnClick", TGroup::Click,
     [](TComponentSpec& c, const TFormValue& v) {
         c.Events.push_back({"OnClick", Name(v), v.Pos});
     }},
};

class TSpecReader {
public:
    TSpecReader(std::string_view file, const TClassLookup& classes) : file_(file), classes_(classes) {}

    TComponentSpec ReadForm(const TFormObject& root) {
        TComponentSpec form = Read(root, kFormRules);
        if (!form.Menu.empty()) {
            const auto menu = std::find_if(form.Children.begin(), form.Children.end(), [&](const auto& c) {
                return c.Class->Kind == TClassKind::MainMenu && c.Name == form.Menu;
            });
            if (menu == form.Children.end()) throw TFormError(file_, form.MenuPos, "no main menu named " + form.Menu);
        }
        return form;
    }

private:
    TComponentSpec Read(const TFormObject& object, const TClassRules& rules) {
        if (!names_.insert(object.Name).second)
            throw TFormError(file_, object.Pos, "a second object named " + object.Name);
        TComponentSpec spec;
        spec.Class = &rules;
        spec.ClassName = object.ClassName;
        spec.Name = object.Name;
        spec.Pos = object.Pos;
        for (const auto& property : object.Properties) Apply(spec, property);
        for (const auto& child : object.Children) {
            const TClassRules* childRules = classes_(child.ClassName);
            if (!childRules) throw TFormError(file_, child.Pos, "unknown class " + child.ClassName);
            if (!Has(rules.Children, childRules->Kind))
                throw TFormError(file_, child.Pos, child.ClassName + " cannot be placed in " + object.ClassName);
            spec.Children.push_back(Read(child, *childRules));
        }
        return spec;
    }

    void Apply(TComponentSpec& spec, const TFormProperty& property) {
        for (const auto& rule : kProperties) {
            if (rule.Key != property.Key || !Has(spec.Class->Properties, rule.Group)) continue;
            try {
                rule.Set(spec, property.Value);
            } catch (const TValueError& error) {
                throw TFormError(file_, property.Value.Pos, property.Key + ": " + error.Message);
            }
            return;
        }
        throw TFormError(file_, property.Pos, "unknown property " + property.Key + " of " + spec.ClassName);
    }

    std::string_view file_;
    const TClassLookup& classes_;
    std::set<std::string> names_;
};

}  // namespace

TComponentSpec ReadFormDescription(std::string_view text, std::string_view fileName, const TClassLookup& classes) {
    return TSpecReader(fileName, classes).ReadForm(ParseFormDescription(text, fileName));
}

}  // namespace forms
