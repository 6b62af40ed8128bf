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

    // Binds a handler to one of the component's events; false for an event
    // the component does not raise.
    virtual bool SetEvent(const std::string& event, TNotifyEvent handler);

protected:
    // For components whose one event is OnClick.
    static bool SetOnClick(const std::string& event, TNotifyEvent handler, TNotifyEvent& onClick);

private:
    std::string name_;
};

}  // namespace forms
