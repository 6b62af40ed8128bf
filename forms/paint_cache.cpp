// Fonts, brushes and colours for the controls of one window.
#include "forms/paint_cache.h"

#include "forms/dpi.h"
#include "forms/win_text.h"

namespace forms {

namespace {

int SysColorIndex(formdesc::TSystemColor color) {
    switch (color) {
        case formdesc::TSystemColor::WindowText:
            return COLOR_WINDOWTEXT;
        case formdesc::TSystemColor::Window:
            return COLOR_WINDOW;
        case formdesc::TSystemColor::BtnFace:
            return COLOR_BTNFACE;
        case formdesc::TSystemColor::BtnHighlight:
            return COLOR_BTNHIGHLIGHT;
        case formdesc::TSystemColor::MenuBar:
            return COLOR_MENUBAR;
        case formdesc::TSystemColor::AppWorkspace:
            return COLOR_APPWORKSPACE;
    }
    return COLOR_WINDOW;
}

}  // namespace

COLORREF ColorOf(const formdesc::TColorSetting& color) {
    switch (color.Kind) {
        case formdesc::TColorSetting::TKind::Rgb:
            return RGB((color.Rgb >> 16) & 0xFF, (color.Rgb >> 8) & 0xFF, color.Rgb & 0xFF);
        case formdesc::TColorSetting::TKind::System:
            return GetSysColor(SysColorIndex(color.System));
        case formdesc::TColorSetting::TKind::Inherit:
            break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

TPaintCache::~TPaintCache() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

HFONT TPaintCache::Font(const formdesc::TFontSettings& font, UINT dpi) {
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold, dpi);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    HFONT made = CreateFontW(-ScaleForDpi(font.Height, dpi), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
    fonts_[key] = made;
    return made;
}

HBRUSH TPaintCache::Brush(const formdesc::TColorSetting& color) {
    // The system keeps brushes of its own colours; they are never deleted.
    if (color.Kind == formdesc::TColorSetting::TKind::System) return GetSysColorBrush(SysColorIndex(color.System));
    const COLORREF rgb = ColorOf(color);
    if (const auto found = brushes_.find(rgb); found != brushes_.end()) return found->second;
    return brushes_[rgb] = CreateSolidBrush(rgb);
}

void TPaintCache::KeepOnlyFontsFor(UINT dpi) {
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<3>(it->first) != dpi) {
            DeleteObject(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace forms
