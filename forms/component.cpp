// Components raise no events unless they say so.
#include "forms/component.h"

namespace forms {

bool TComponent::SetEvent(const std::string&, TNotifyEvent) {
    return false;
}

}  // namespace forms
