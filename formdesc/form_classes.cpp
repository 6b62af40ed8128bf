// The properties each group holds and how their values are read, and the
// typed reading of a form against the rules of its classes.
#include "formdesc/form_classes.h"

#include <algorithm>
#include <set>

namespace formdesc {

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

TColorSetting ColorValue(const TFormValue& v) {
    TColorSetting color;
    if (v.Kind == TFormValue::TKind::Color) {
        color.Kind = TColorSetting::TKind::Rgb;
        color.Rgb = static_cast<unsigned>(v.Number);
        return color;
    }
    color.Kind = TColorSetting::TKind::System;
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
    void (*Set)(TComponentSettings& settings, const TFormValue& value);
};

using TGroup = TPropertyGroup;

constexpr TPropertyRule kProperties[] = {
    {"Bounds", TGroup::Placed, [](TComponentSettings& c, const TFormValue& v) { c.Bounds = Bounds(v); }},
    {"TabOrder", TGroup::Control,
     [](TComponentSettings& c, const TFormValue& v) { c.TabOrder = SmallNumber(v, 0, 10000); }},
    {"Enabled", TGroup::Control, [](TComponentSettings& c, const TFormValue& v) { c.Enabled = Boolean(v); }},
    {"Caption", TGroup::Caption, [](TComponentSettings& c, const TFormValue& v) { c.Caption = Text(v); }},
    {"Color", TGroup::Color, [](TComponentSettings& c, const TFormValue& v) { c.Color = ColorValue(v); }},
    {"Font.Name", TGroup::Font, [](TComponentSettings& c, const TFormValue& v) { c.Font.Name = Text(v); }},
    {"Font.Height", TGroup::Font,
     [](TComponentSettings& c, const TFormValue& v) { c.Font.Height = SmallNumber(v, 1, 500); }},
    {"Font.Style", TGroup::Font,
     [](TComponentSettings& c, const TFormValue& v) {
         c.Font.Bold = OneOf<bool>(v, {{"Regular", false}, {"Bold", true}});
         c.Font.BoldSet = true;
     }},
    {"Font.Color", TGroup::Font, [](TComponentSettings& c, const TFormValue& v) { c.Font.Color = ColorValue(v); }},
    {"Alignment", TGroup::Text,
     [](TComponentSettings& c, const TFormValue& v) {
         c.Alignment = OneOf<TAlignment>(
             v, {{"Left", TAlignment::Left}, {"Center", TAlignment::Center}, {"Right", TAlignment::Right}});
     }},
    {"WordWrap", TGroup::Text, [](TComponentSettings& c, const TFormValue& v) { c.WordWrap = Boolean(v); }},
    {"ScrollBars", TGroup::ScrollBars,
     [](TComponentSettings& c, const TFormValue& v) {
         c.ScrollBars = OneOf<TScrollBars>(v, {{"None", TScrollBars::None},
                                               {"Horizontal", TScrollBars::Horizontal},
                                               {"Vertical", TScrollBars::Vertical},
                                               {"Both", TScrollBars::Both}});
     }},
    {"ReadOnly", TGroup::ReadOnly, [](TComponentSettings& c, const TFormValue& v) { c.ReadOnly = Boolean(v); }},
    {"ItemHeight", TGroup::ItemHeight,
     [](TComponentSettings& c, const TFormValue& v) { c.ItemHeight = SmallNumber(v, 1, 1000); }},
    {"Glyph", TGroup::Glyph, [](TComponentSettings& c, const TFormValue& v) { c.Glyph = Name(v); }},
    {"Menu", TGroup::Menu,
     [](TComponentSettings& c, const TFormValue& v) {
         c.Menu = Name(v);
         c.MenuPos = v.Pos;
     }},
    {"OnClick", TGroup::Click,
     [](TComponentSettings& c, const TFormValue& v) {
         c.Events.push_back({"OnClick", Name(v), v.Pos});
     }},
};

class TSettingsReader {
public:
    TSettingsReader(std::string_view file, const TClassLookup& classes) : file_(file), classes_(classes) {}

    TComponentSettings ReadForm(const TFormObject& root) {
        TComponentSettings form = Read(root, kFormRules);
        if (!form.Menu.empty()) {
            const auto menu = std::find_if(form.Children.begin(), form.Children.end(), [&](const auto& c) {
                return c.Class->Kind == TClassKind::MainMenu && c.Name == form.Menu;
            });
            if (menu == form.Children.end()) throw TFormError(file_, form.MenuPos, "no main menu named " + form.Menu);
        }
        return form;
    }

private:
    TComponentSettings Read(const TFormObject& object, const TClassRules& rules) {
        if (!names_.insert(object.Name).second)
            throw TFormError(file_, object.Pos, "a second object named " + object.Name);
        TComponentSettings settings;
        settings.Class = &rules;
        settings.ClassName = object.ClassName;
        settings.Name = object.Name;
        settings.Pos = object.Pos;
        for (const auto& property : object.Properties) Apply(settings, property);
        for (const auto& child : object.Children) {
            const TClassRules* childRules = classes_(child.ClassName);
            if (!childRules) throw TFormError(file_, child.Pos, "unknown class " + child.ClassName);
            if (!Has(rules.Children, childRules->Kind))
                throw TFormError(file_, child.Pos, child.ClassName + " cannot be placed in " + object.ClassName);
            settings.Children.push_back(Read(child, *childRules));
        }
        return settings;
    }

    void Apply(TComponentSettings& settings, const TFormProperty& property) {
        for (const auto& rule : kProperties) {
            if (rule.Key != property.Key || !Has(settings.Class->Properties, rule.Group)) continue;
            try {
                rule.Set(settings, property.Value);
            } catch (const TValueError& error) {
                throw TFormError(file_, property.Value.Pos, property.Key + ": " + error.Message);
            }
            return;
        }
        throw TFormError(file_, property.Pos, "unknown property " + property.Key + " of " + settings.ClassName);
    }

    std::string_view file_;
    const TClassLookup& classes_;
    std::set<std::string> names_;
};

}  // namespace

TComponentSettings ReadFormDescription(std::string_view text, std::string_view fileName, const TClassLookup& classes) {
    return TSettingsReader(fileName, classes).ReadForm(ParseFormDescription(text, fileName));
}

}  // namespace formdesc
