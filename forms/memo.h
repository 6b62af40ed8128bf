// A multi-line edit with scroll bars; it does not wrap lines.
#pragma once

#include "forms/edit.h"

namespace forms {

class TMemo : public TCustomEdit {
public:
    explicit TMemo(const TControlArgs& args);

    // Replaces the whole text in one edit; the caret ends after it.
    void SetText(std::string_view text) override;
};

}  // namespace forms
