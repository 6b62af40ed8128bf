// Typed settings of a window and its controls, as a form description gives
// them: places and sizes at 96 DPI, captions, fonts, colours and handlers.
#pragma once

#include <string>
#include <vector>

#include "formdesc/form_description.h"

namespace formdesc {

struct TClassRules;

// The system colours a form may name; the window layer maps them to the
// platform's colours for those roles.
enum class TSystemColor { WindowText, Window, BtnFace, BtnHighlight, MenuBar, AppWorkspace };

struct TColorSetting {
    enum class TKind { Inherit, Rgb, System };
    TKind Kind = TKind::Inherit;
    unsigned Rgb = 0;  // 0xRRGGBB
    TSystemColor System = TSystemColor::WindowText;
};

constexpr TColorSetting SystemColor(TSystemColor color) {
    return {TColorSetting::TKind::System, 0, color};
}

// Font settings; unset parts come from the parent's font.
struct TFontSettings {
    std::string Name;  // empty: the parent's
    int Height = 0;    // character height in pixels at 96 DPI; 0: the parent's
    bool Bold = false;
    bool BoldSet = false;
    TColorSetting Color;
};

struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

enum class TAlignment { Left, Center, Right };
enum class TScrollBars { None, Horizontal, Vertical, Both };

struct TEventSetting {
    std::string Event;    // OnClick
    std::string Handler;  // the window class's method
    TSourcePos Pos;
};

struct TComponentSettings {
    const TClassRules* Class = nullptr;  // the rules it was read by
    std::string ClassName;               // as written: TForm1, TButton
    std::string Name;
    TSourcePos Pos;

    TBounds Bounds;
    std::string Caption;
    TFontSettings Font;
    TColorSetting Color;
    int TabOrder = -1;  // -1: not in the tab order
    bool Enabled = true;
    bool ReadOnly = false;
    bool WordWrap = false;
    TAlignment Alignment = TAlignment::Left;
    TScrollBars ScrollBars = TScrollBars::None;
    int ItemHeight = 0;
    std::string Glyph;  // resource name of a two-picture bitmap
    std::string Menu;   // forms: the name of their main menu
    TSourcePos MenuPos;
    std::vector<TEventSetting> Events;
    std::vector<TComponentSettings> Children;
};

}  // namespace formdesc
