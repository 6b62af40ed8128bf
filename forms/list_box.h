// A single-selection, unsorted list of text rows. OnClick fires whenever the
// user changes the selection: by mouse, arrow keys or typing a row's first
// letters.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class TListBox : public TControl {
public:
    TListBox(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);

    void AddItem(std::string_view text);
    void DeleteItem(int index);
    void Clear();
    int Count() const;
    std::string Item(int index) const;
    int ItemIndex() const;  // -1 when no row is selected
    void SetItemIndex(int index);

    bool SetEvent(const std::string& event, TNotifyEvent handler) override;
    void ApplyDpi(UINT dpi) override;

protected:
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    TNotifyEvent onClick_;
};

}  // namespace forms
