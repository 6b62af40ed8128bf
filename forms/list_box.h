// A single-selection, unsorted list of text rows. OnClick fires whenever the
// user changes the selection: by mouse, arrow keys or typing a row's first
// letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/clickable.h"
#include "forms/component_class.h"

namespace forms {

class TListBox : public TClickableControl {
public:
    explicit TListBox(const TControlArgs& args);

    void AddItem(std::string_view text);
    void DeleteItem(int index);
    void Clear();
    int Count() const;
    std::string Item(int index) const;
    std::vector<std::string> Items() const;  // every row, in order
    int ItemIndex() const;                   // -1 when no row is selected
    void SetItemIndex(int index);

    void SetFontFor(UINT dpi, bool redraw) override;

protected:
    bool IsClick(WORD code) const override { return code == LBN_SELCHANGE; }
};

extern const TComponentClass kListBoxClass;

}  // namespace forms
