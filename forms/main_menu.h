// The main menu on a window's menu bar, and its items.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "formdesc/component_settings.h"
#include "forms/clickable.h"
#include "forms/component.h"

namespace forms {

class TMenuItem : public TComponent, public TClickable {
public:
    TMenuItem(const formdesc::TComponentSettings& settings, int& nextId);

    int Id() const { return id_; }
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

    // Appends this item (and its sub-items as a pop-up) to `menu`.
    void AppendTo(HMENU menu) const;

private:
    std::string caption_;
    bool enabled_;
    int id_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TComponent {
public:
    TMainMenu(const formdesc::TComponentSettings& settings, int& nextId);
    ~TMainMenu() override;

    HMENU Handle() const { return menu_; }
    const TMenuItem* FindById(int id) const;
    void ForEachItem(const std::function<void(TMenuItem&)>& visit) const;

private:
    HMENU menu_ = nullptr;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace forms
