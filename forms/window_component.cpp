// The link from a window to its object, through the window's subclass data.
#include "forms/window_component.h"

#include <commctrl.h>

namespace forms {

namespace {

// Names our subclass among any others a window may have.
constexpr UINT_PTR kSubclassId = 0x4C56;

// comctl32 exports GetWindowSubclass beside SetWindowSubclass, but MinGW's
// import library lacks it, so it is looked up once in the comctl32 the
// program already has loaded: the version its manifest asks for, the one its
// other subclass functions come from.
using TGetWindowSubclass = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR*);

TGetWindowSubclass FindGetWindowSubclass() {
    HMODULE comctl32 = GetModuleHandleW(L"comctl32.dll");
    if (!comctl32) return nullptr;
    return reinterpret_cast<TGetWindowSubclass>(reinterpret_cast<void*>(GetProcAddress(comctl32, "GetWindowSubclass")));
}

}  // namespace

TWindowComponent::~TWindowComponent() {
    Detach();
}

TWindowComponent* TWindowComponent::FromHandle(HWND hwnd) {
    static const TGetWindowSubclass getWindowSubclass = FindGetWindowSubclass();
    DWORD_PTR data = 0;
    if (!hwnd || !getWindowSubclass || !getWindowSubclass(hwnd, Route, kSubclassId, &data)) return nullptr;
    return reinterpret_cast<TWindowComponent*>(data);
}

void TWindowComponent::Attach(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowSubclass(hwnd, Route, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void TWindowComponent::Detach() {
    if (!hwnd_) return;
    RemoveWindowSubclass(hwnd_, Route, kSubclassId);
    hwnd_ = nullptr;
}

LRESULT TWindowComponent::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK TWindowComponent::Route(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data) {
    auto* object = reinterpret_cast<TWindowComponent*>(data);
    if (message == WM_NCDESTROY) {
        // The window's last message: the link ends with it.
        object->Detach();
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    return object->HandleMessage(message, wParam, lParam);
}

}  // namespace forms
