// The base of the window-backed controls. A control owns its window handle,
// knows its place at 96 DPI, and is found from its handle through a window
// property. Its parent reflects WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR* and
// WM_DRAWITEM back to it, and the control turns them into events with meaning.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "forms/component.h"
#include "forms/form_spec.h"

namespace forms {

class TForm;

// Colours and font a control draws with, resolved from its parent's at
// creation: a control without its own colour shows its parent's background.
struct TControlStyle {
    TColorSpec Background;
    TFontSpec Font;  // every part set
};

class TControl : public TComponent {
public:
    ~TControl() override;

    HWND Handle() const { return hwnd_; }
    TForm& Form() const { return form_; }
    const TControlStyle& Style() const { return style_; }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();

    // Moves the control and sets its font for the given DPI, then its children.
    virtual void ApplyDpi(UINT dpi);

    // A notification reflected from the parent; true when handled.
    virtual bool HandleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }
    void AddChild(std::unique_ptr<TControl> child) { children_.push_back(std::move(child)); }

    static TControl* FromHandle(HWND hwnd);

protected:
    TControl(TForm& form, const TComponentSpec& spec, const TControlStyle& style);

    // Creates the control's window inside `parent` and attaches it.
    void CreateHandle(HWND parent, const wchar_t* windowClass, DWORD style, DWORD exStyle, int id);

    // Messages to the control's own window, seen before the standard control
    // handles them; true when handled.
    virtual bool HandleOwn(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Calls a bound handler; no exception leaves it (the form reports it).
    void Fire(const TNotifyEvent& event);

    // WM_CTLCOLOR* answer: the control's text colour on its background.
    LRESULT PaintColors(HDC dc, bool transparentText);

    const TComponentSpec& Spec() const { return spec_; }
    UINT Dpi() const { return dpi_; }

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);

    TForm& form_;
    TComponentSpec spec_;  // own settings; children are held in children_
    TControlStyle style_;
    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    std::vector<std::unique_ptr<TControl>> children_;
};

// Fills a container's client area with its background, for WM_ERASEBKGND and
// WM_PRINTCLIENT; shared by forms and group boxes.
void FillClient(HWND hwnd, HDC dc, HBRUSH brush);

// Routes a notification that a container window received to the control it
// concerns; shared by forms and group boxes.
bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace forms
