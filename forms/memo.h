// A multi-line edit with scroll bars; it does not wrap lines.
#pragma once

#include "forms/edit.h"

namespace forms {

class TMemo : public TCustomEdit {
public:
    explicit TMemo(const TControlArgs& args);
};

extern const TComponentClass kMemoClass;

}  // namespace forms
