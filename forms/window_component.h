// The base of the components that own a window, forms and controls alike.
// The window's subclass data is the one link from its handle back to the
// object, and every message to the window goes through HandleMessage.
#pragma once

#include <windows.h>

#include <string>

#include "forms/component.h"

namespace forms {

class TWindowComponent : public TComponent {
public:
    HWND Handle() const { return hwnd_; }

    // The object that owns `hwnd`; nullptr for a window that is not ours.
    static TWindowComponent* FromHandle(HWND hwnd);

protected:
    explicit TWindowComponent(std::string name) : TComponent(std::move(name)) {}
    // Lets go of the window but leaves it to its owner to destroy.
    ~TWindowComponent() override;

    // Links the object to its newly made window; from then on its messages
    // come to HandleMessage until the window is destroyed or Detach is called.
    void Attach(HWND hwnd);
    void Detach();

    // A message to the window; by default the window's own class handles it.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);

    HWND hwnd_ = nullptr;
};

}  // namespace forms
