// List boxes over the LISTBOX control.
#include "forms/list_box.h"

#include <stdexcept>

#include "forms/dpi.h"
#include "forms/win_text.h"

namespace forms {

TListBox::TListBox(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id)
    : TControl(form, spec, style) {
    CreateHandle(parent, L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL, WS_EX_CLIENTEDGE,
                 id);
}

void TListBox::AddItem(std::string_view text) {
    const LRESULT added = SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(text).c_str()));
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
    const LRESULT length = SendMessageW(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return Utf8FromWide(text);
}

int TListBox::ItemIndex() const {
    return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
    SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool TListBox::SetEvent(const std::string& event, TNotifyEvent handler) {
    return SetOnClick(event, std::move(handler), onClick_);
}

void TListBox::ApplyDpi(UINT dpi) {
    TControl::ApplyDpi(dpi);  // a new font resets the row height, so set it after
    if (Spec().ItemHeight > 0)
        SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(ScaleForDpi(Spec().ItemHeight, dpi), 0));
}

bool TListBox::HandleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message == WM_CTLCOLORLISTBOX) {
        result = PaintColors(reinterpret_cast<HDC>(wParam), false);
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
        Fire(onClick_);
        return true;
    }
    return false;
}

}  // namespace forms
