// A window shown over a form for a moment, such as a hint, which a key or a
// click anywhere in the form takes away. The form keeps the one it shows
// now and takes it away in the step before its messages are dispatched.
#pragma once

namespace forms {

class TPopup {
public:
    virtual void Dismiss() = 0;

protected:
    ~TPopup() = default;
};

}  // namespace forms
