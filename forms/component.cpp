// Components raise no events unless they say so.
#include "forms/component.h"

namespace forms {

bool TComponent::SetEvent(const std::string&, TNotifyEvent) {
    return false;
}

bool TComponent::SetOnClick(const std::string& event, TNotifyEvent handler, TNotifyEvent& onClick) {
    if (event != "OnClick") return false;
    onClick = std::move(handler);
    return true;
}

}  // namespace forms
