// Menus built with the Win32 menu functions.
#include "forms/main_menu.h"

#include "forms/win_text.h"

namespace forms {

// Ids are given in pre-order. This item takes nextId, then its sub-items take the ones that
// follow, so starting at 100, an item with two sub-items gets 100 and they get 101 and 102.
TMenuItem::TMenuItem(const formdesc::TComponentSettings& settings, int& nextId)
    : TComponent(settings.Name), caption_(settings.Caption), enabled_(settings.Enabled), id_(nextId++) {
    for (const auto& child : settings.Children) items_.push_back(std::make_unique<TMenuItem>(child, nextId));
}

void TMenuItem::AppendTo(HMENU menu) const {
    const std::wstring caption = WideFromUtf8(caption_);
    const UINT state = enabled_ ? MF_ENABLED : MF_GRAYED;
    // An item without sub-items is a command carrying its id. One with sub-items becomes a pop-up,
    // and its own id_ is not given to the menu.
    if (items_.empty()) {
        AppendMenuW(menu, MF_STRING | state, static_cast<UINT_PTR>(id_), caption.c_str());
        return;
    }
    // Once appended, the pop-up belongs to the parent menu and is destroyed along with it.
    HMENU popup = CreatePopupMenu();
    for (const auto& item : items_) item->AppendTo(popup);
    AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(popup), caption.c_str());
}

TMainMenu::TMainMenu(const formdesc::TComponentSettings& settings, int& nextId)
    : TComponent(settings.Name), menu_(CreateMenu()) {
    for (const auto& child : settings.Children) items_.push_back(std::make_unique<TMenuItem>(child, nextId));
    for (const auto& item : items_) item->AppendTo(menu_);
}

TMainMenu::~TMainMenu() {
    // A menu still attached to a window is destroyed with the window.
    if (menu_ && IsMenu(menu_)) DestroyMenu(menu_);
}

namespace {

// Searches depth-first, checking each item before its sub-items, and returns null when no item has
// the id.
const TMenuItem* Find(const std::vector<std::unique_ptr<TMenuItem>>& items, int id) {
    for (const auto& item : items) {
        if (item->Id() == id) return item.get();
        if (const auto* found = Find(item->Items(), id)) return found;
    }
    return nullptr;
}

void Visit(const std::vector<std::unique_ptr<TMenuItem>>& items, const std::function<void(TMenuItem&)>& visit) {
    for (const auto& item : items) {
        visit(*item);
        Visit(item->Items(), visit);
    }
}

}  // namespace

const TMenuItem* TMainMenu::FindById(int id) const {
    return Find(items_, id);
}

void TMainMenu::ForEachItem(const std::function<void(TMenuItem&)>& visit) const {
    Visit(items_, visit);
}

}  // namespace forms
