// Checks a window against the description it was built from, read as the
// program reads it (its own resources, its own classes), so that the tests
// repeat none of the form files' numbers and captions. Places, sizes and font
// heights are scaled for the DPI by the tests' own rule, not the form layer's.
#pragma once

#include <string_view>

#include "formdesc/component_settings.h"
#include "forms/form.h"

namespace uitest {

// One of the program's form descriptions (an RCDATA resource such as UNIT1).
formdesc::TComponentSettings ProgramForm(const wchar_t* resource);

// Each control of the description has a window of the right system class,
// inside its parent, at its described place and with its font, scaled for
// the window's DPI.
void ExpectLaidOutAsDescribed(const forms::TForm& form, const formdesc::TComponentSettings& description);

// The window sits at its described place and size for its DPI.
void ExpectWindowPlacedAsDescribed(const forms::TForm& form, const formdesc::TComponentSettings& description);

// The window shows the described captions, enabled states, tab stops and
// menu bar.
void ExpectShowingWhatIsDescribed(const forms::TForm& form, const formdesc::TComponentSettings& description);

// Calls `visit` for each control of the description with its object.
void ForEachDescribedControl(const forms::TForm& form, const formdesc::TComponentSettings& description,
                             const std::function<void(const formdesc::TComponentSettings&, forms::TControl&)>& visit);

}  // namespace uitest
