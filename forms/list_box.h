// A single-selection, unsorted list of text rows. OnClick fires whenever the
// user changes the selection: by mouse, arrow keys or typing a row's first
// letters. The control keeps a copy of its rows in step with every message
// that changes them, whoever sends it, so reading the rows sends the window
// no message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/clickable.h"

namespace forms {

class TListBox : public TClickableControl {
public:
    explicit TListBox(const TControlArgs& args);

    void AddItem(std::string_view text);
    void DeleteItem(int index);
    void Clear();
    int Count() const;
    const std::vector<std::string>& Items() const;
    int ItemIndex() const;  // -1 when no row is selected
    void SetItemIndex(int index);

protected:
    bool IsClick(WORD code) const override { return code == LBN_SELCHANGE; }
    void SetFontFor(UINT dpi, bool redraw) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Brings the copy of the rows in step with a message that changed them.
    void FollowChange(UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);

    // The rows; none when they must be read from the window again.
    mutable std::optional<std::vector<std::string>> rows_{std::in_place};
};

}  // namespace forms
