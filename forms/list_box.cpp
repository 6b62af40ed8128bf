// List boxes over the LISTBOX control.
#include "forms/list_box.h"

#include <stdexcept>

#include "forms/dpi.h"

namespace forms {

namespace {
using TGroup = TPropertyGroup;
}  // namespace

constinit const TComponentClass kListBoxClass = ControlClass<TListBox>(
    "TListBox", TGroup::Placed | TGroup::Control | TGroup::Font | TGroup::Color | TGroup::ItemHeight | TGroup::Click,
    SystemColor(TSystemColor::Window));

TListBox::TListBox(const TControlArgs& args) : TClickableControl(args) {
    CreateHandle(args, {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL, WS_EX_CLIENTEDGE});
}

void TListBox::AddItem(std::string_view text) {
    const LRESULT added = SendText(LB_ADDSTRING, 0, text);
    if (added == LB_ERR || added == LB_ERRSPACE) throw std::runtime_error("the list is full");
}

void TListBox::DeleteItem(int index) {
    SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void TListBox::Clear() {
    SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
}

int TListBox::Count() const {
    return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0));
}

std::string TListBox::Item(int index) const {
    return ItemText(LB_GETTEXTLEN, LB_GETTEXT, static_cast<WPARAM>(index));
}

std::vector<std::string> TListBox::Items() const {
    const int count = Count();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) items.push_back(Item(i));
    return items;
}

int TListBox::ItemIndex() const {
    return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void TListBox::SetFontFor(UINT dpi, bool redraw) {
    TControl::SetFontFor(dpi, redraw);  // a new font resets the row height, so set it after
    if (Spec().ItemHeight > 0)
        SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(ScaleForDpi(Spec().ItemHeight, dpi), 0));
}

}  // namespace forms
