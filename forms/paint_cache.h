// The fonts and brushes a window's controls draw with, each made once (fonts
// for each DPI), and the colours a form description names.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "formdesc/component_settings.h"

namespace forms {

COLORREF ColorOf(const formdesc::TColorSetting& color);

class TPaintCache {
public:
    TPaintCache() = default;
    ~TPaintCache();
    TPaintCache(const TPaintCache&) = delete;
    TPaintCache& operator=(const TPaintCache&) = delete;

    HFONT Font(const formdesc::TFontSettings& font, UINT dpi);
    HBRUSH Brush(const formdesc::TColorSetting& color);
    // Deletes the fonts made for other DPIs, once no control uses them.
    void KeepOnlyFontsFor(UINT dpi);

private:
    // Fonts by name, height, weight and the DPI they were made for.
    std::map<std::tuple<std::string, int, bool, UINT>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace forms
