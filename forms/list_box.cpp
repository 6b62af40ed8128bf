// List boxes over the LISTBOX control.
#include "forms/list_box.h"

#include "forms/dpi.h"
#include "forms/win_text.h"
#include "forms/window_error.h"

namespace forms {

TListBox::TListBox(const TControlArgs& args) : TClickableControl(args) {
    CreateHandle(args, {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL, WS_EX_CLIENTEDGE});
}

void TListBox::AddItem(std::string_view text) {
    const LRESULT added = SendText(LB_ADDSTRING, 0, text);
    if (added == LB_ERR || added == LB_ERRSPACE) throw TWindowError("the list is full");
}

void TListBox::DeleteItem(int index) {
    SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void TListBox::Clear() {
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

int TListBox::Count() const {
    return static_cast<int>(Items().size());
}

const std::vector<std::string>& TListBox::Items() const {
    if (!rows_) {
        std::vector<std::string> rows;
        const LRESULT count = SendMessageW(Handle(), LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) rows.push_back(ItemText(LB_GETTEXTLEN, LB_GETTEXT, static_cast<WPARAM>(i)));
        rows_ = std::move(rows);
    }
    return *rows_;
}

LRESULT TListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TClickableControl::HandleMessage(message, wParam, lParam);
    switch (message) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_DELETESTRING:
        case LB_RESETCONTENT:
        case LB_DIR:
        case LB_ADDFILE:
            // No exception may leave a window procedure: a copy that cannot
            // follow is dropped and read again when next needed.
            try {
                FollowChange(message, wParam, lParam, result);
            } catch (...) {
                rows_.reset();
            }
            break;
        default:
            break;
    }
    return result;
}

void TListBox::FollowChange(UINT message, WPARAM wParam, LPARAM lParam, LRESULT result) {
    if (!rows_) return;
    auto& rows = *rows_;
    switch (message) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
            if (result == LB_ERR || result == LB_ERRSPACE) return;  // nothing was added
            if (static_cast<std::size_t>(result) != rows.size() || !lParam) break;
            rows.push_back(Utf8FromWide(reinterpret_cast<const wchar_t*>(lParam)));
            return;
        case LB_DELETESTRING:
            if (result == LB_ERR) return;  // nothing was removed
            if (wParam >= rows.size()) break;
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(wParam));
            return;
        case LB_RESETCONTENT:
            rows.clear();
            return;
        default:
            break;
    }
    // A change the copy does not follow (a row put between others, rows
    // from files) or an answer out of step: read the rows again when needed.
    rows_.reset();
}

int TListBox::ItemIndex() const {
    return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TListBox::SetFontFor(UINT dpi, bool redraw) {
    TControl::SetFontFor(dpi, redraw);  // a new font resets the row height, so set it after
    if (Settings().ItemHeight > 0)
        SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(ScaleForDpi(Settings().ItemHeight, dpi), 0));
}

}  // namespace forms
