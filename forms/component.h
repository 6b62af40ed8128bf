// The base of everything a form description names: controls, menus, menu items.
#pragma once

#include <functional>
#include <string>

namespace forms {

// A handler of the window class, bound by name from the form description.
using TNotifyEvent = std::function<void()>;

class TComponent {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace forms
