// A multi-line edit with scroll bars; it does not wrap lines.
#pragma once

#include "forms/edit.h"

namespace forms {

class TMemo : public TCustomEdit {
public:
    TMemo(TForm& form, const TComponentSpec& spec, const TControlStyle& style, HWND parent, int id);
};

}  // namespace forms
