// Edit boxes: the single-line TEdit and the multi-line TMemo share their text
// access, unlimited length and the keyboard habits users expect.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class TCustomEdit : public TControl {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    void SelectAll();

protected:
    TCustomEdit(TForm& form, const TComponentSpec& spec, const TControlStyle& style);
    void CreateEdit(HWND parent, DWORD style, int id);

    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool HandleOwn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class TEdit : public TCustomEdit {
public:
    TEdit(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);
};

}  // namespace forms
