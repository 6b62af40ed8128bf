// The base of the window-backed controls. A control owns its window, knows
// its place at 96 DPI, and owns its text: control code speaks UTF-8 only.
// Its parent reflects WM_COMMAND, WM_CTLCOLOR* and WM_DRAWITEM back to it,
// and the control answers the colour questions itself and turns the rest into
// events with meaning; so it does with the pointer's messages: the pointer
// rested on the control, or left it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formdesc/component_settings.h"
#include "forms/control_host.h"
#include "forms/window_component.h"

namespace forms {

// Colours and font a control draws with, resolved from its parent's at
// creation: a control without its own colour shows its parent's background.
struct TControlStyle {
    formdesc::TColorSetting Background;
    formdesc::TFontSettings Font;  // every part set
};

// What a control is created from, handed to each class's constructor.
struct TControlArgs {
    TControlHost& Host;
    const formdesc::TComponentSettings& Settings;  // kept by the window for as long as its controls live
    const TControlStyle& Style;
    HWND Parent;
    int Id;
    UINT Dpi;  // the window's, which its controls are made for
};

// The pointer resting on a control: where, in its client area.
using TPointerRestEvent = std::function<void(POINT)>;

// The system control a class is made of.
struct TSystemWindow {
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExStyle = 0;
    bool TransparentText = false;  // text drawn straight onto the background
};

class TControl : public TWindowComponent {
public:
    const TControlStyle& Style() const { return style_; }

    std::string Text() const;
    virtual void SetText(std::string_view text);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();

    // Moves the control and sets its font for the given DPI, then its children.
    void ApplyDpi(UINT dpi);

    // A notification about this control that its parent received; true when handled.
    bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    void AddChild(std::unique_ptr<TControl> child) { children_.push_back(std::move(child)); }

    // The pointer rested on the control for the system's hover time, with no
    // button held. A rest is timed from a move made while a handler is set,
    // so nullptr stops the timing too. After a press on the control, or
    // EndPointerRest, the next rest comes only once the pointer has moved.
    void SetOnPointerRest(TPointerRestEvent handler);
    // The pointer left the control.
    void SetOnPointerLeave(TNotifyEvent handler);
    // What the pointer's resting brought was taken away (by a key or a
    // click): the next rest comes only once the pointer has moved.
    void EndPointerRest();

    static TControl* FromHandle(HWND hwnd);

protected:
    explicit TControl(const TControlArgs& args);

    // Creates the control's window inside the parent, in its place and with
    // its font for the window's DPI, and attaches it.
    void CreateHandle(const TControlArgs& args, const TSystemWindow& window);

    // Gives the control its font for `dpi`; `redraw` repaints it at once.
    virtual void SetFontFor(UINT dpi, bool redraw);

    // Containers pass their children's notifications on by the same route.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // A WM_COMMAND notification code from the control's window; true when handled.
    virtual bool HandleNotification(WORD code);
    // Draws an owner-drawn control; true when it did.
    virtual bool DrawItem(const DRAWITEMSTRUCT& item);

    TControlHost& Host() const { return host_; }
    const formdesc::TComponentSettings& Settings() const { return settings_; }
    UINT Dpi() const { return dpi_; }

    // The window's text as the system draws it (UTF-16), for owner drawing.
    std::wstring WideText() const;
    // Text of one of the control's items, read with a pair of messages such
    // as LB_GETTEXTLEN and LB_GETTEXT.
    std::string ItemText(UINT lengthMessage, UINT textMessage, WPARAM item) const;
    // Sends a message whose lParam is text, such as LB_ADDSTRING.
    LRESULT SendText(UINT message, WPARAM wParam, std::string_view text) const;

private:
    // The WM_CTLCOLOR* answer: the control's text colour on its background.
    LRESULT PaintColors(HDC dc) const;
    // Turns the pointer's messages into the rest and leave events.
    void FollowPointer(UINT message, WPARAM wParam, LPARAM lParam);
    void TrackPointer(DWORD flags) const;

    TControlHost& host_;
    const formdesc::TComponentSettings& settings_;  // the window's; its children's controls are held in children_
    TControlStyle style_;
    bool transparentText_ = false;
    UINT dpi_ = 96;
    std::vector<std::unique_ptr<TControl>> children_;
    TPointerRestEvent onPointerRest_;
    TNotifyEvent onPointerLeave_;
    bool followsPointer_ = false;
    // Where the pointer last moved in the client area, and where it was when
    // its rest was ended: no rest comes from there until it moves on.
    POINT pointerAt_{-1, -1};
    POINT endedRestAt_{-1, -1};
};

// Fills a container's client area with its background, for WM_ERASEBKGND and
// WM_PRINTCLIENT; shared by forms and group boxes.
void FillClient(HWND hwnd, HDC dc, HBRUSH brush);

// Routes a notification that a container window received to the control it
// concerns; shared by forms and group boxes.
bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace forms
