// A top-level window built from its form description: creates the controls,
// binds them to the window class's fields and handlers, gives its controls
// their fonts and brushes, rescales for the DPI, and shows itself modelessly
// or modally.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formdesc/component_settings.h"
#include "forms/control.h"
#include "forms/control_host.h"
#include "forms/form_bindings.h"
#include "forms/paint_cache.h"
#include "forms/popup.h"
#include "forms/window_component.h"

namespace forms {

class TMainMenu;

// Reads a form description the program carries as an RCDATA resource (such
// as UNIT1) with the program's classes; throws formdesc::TFormError naming `file` when
// the resource is missing or the description is faulty.
formdesc::TComponentSettings ReadFormResource(const wchar_t* resource, std::string_view file);

class TForm : public TWindowComponent, public TControlHost {
public:
    ~TForm() override;

    UINT Dpi() const { return dpi_; }
    std::string Caption() const;
    bool Visible() const;

    void Show();
    // Shows the window and returns when it is closed; meanwhile the other
    // windows of the program take no input.
    void ShowModal();
    // Closes the window: a modal one ends its showing, the main one ends the
    // program.
    void Close();

    // Moves and resizes the window and all it holds for `dpi`; with
    // `suggested`, the window takes that outer rectangle.
    void ApplyDpi(UINT dpi, const RECT* suggested = nullptr);

    // Runs a handler; an exception does not escape but is shown to the user.
    void RunHandler(const TNotifyEvent& handler) override;
    void FocusCameTo(HWND control) override { focused_ = control; }

    // The step before dispatch for a message to the window or one of its
    // controls: a key or a click takes the shown popup away, and the dialog
    // keys (Tab, arrows, Enter, Esc) move between the controls. True when
    // the message needs no dispatch.
    bool PreTranslateMessage(MSG& msg);
    // Whether a message goes through that step: a key, or a click or a
    // wheel turn anywhere.
    static bool NeedsPreTranslation(UINT message);

    // The popup shown over the window now; nullptr when there is none.
    TPopup* ShownPopup() const { return shownPopup_; }
    void SetShownPopup(TPopup* popup) { shownPopup_ = popup; }

    TComponent* FindComponent(std::string_view name) const;
    static TForm* FromHandle(HWND hwnd);

protected:
    explicit TForm(std::string name);

    // Reads the description (an RCDATA resource named `resource`, or text
    // from a test) and builds the window; throws formdesc::TFormError naming `file`.
    void LoadFromResource(const wchar_t* resource, std::string_view file, const TBindingTable& bindings, HWND owner);
    void LoadFromText(std::string_view text, std::string_view file, const TBindingTable& bindings, HWND owner);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HFONT FontFor(const formdesc::TFontSettings& font, UINT dpi) override { return paint_.Font(font, dpi); }
    HBRUSH BrushFor(const formdesc::TColorSetting& color) override { return paint_.Brush(color); }

    // Builds the window from its read description.
    void Load(formdesc::TComponentSettings settings, std::string_view file, const TBindingTable& bindings, HWND owner);
    void HandleCommand(WPARAM wParam, LPARAM lParam);
    // Gives the keyboard focus to the control that last had it, or else to
    // the first control in the tab order, as a dialog does when activated.
    void RestoreFocus();
    void BuildMenuBar();
    void CreateControls(const formdesc::TComponentSettings& settings, HWND parent, const TControlStyle& parentStyle,
                        TControl* parentControl, std::string_view file);
    void BindFields(const TBindingTable& bindings, std::string_view file);
    void BindHandlers(const formdesc::TComponentSettings& settings, const TBindingTable& bindings,
                      std::string_view file);
    void Register(TComponent& component);

    UINT dpi_ = 96;
    formdesc::TComponentSettings settings_;  // the description, which the controls keep reading their settings from
    TControlStyle style_;
    TPaintCache paint_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<TMainMenu> menu_;
    std::map<std::string, TComponent*, std::less<>> byName_;
    HWND focused_ = nullptr;  // the control that last had the keyboard focus
    TPopup* shownPopup_ = nullptr;
    int nextId_ = 0;
    bool modal_ = false;
    bool modalDone_ = false;
};

}  // namespace forms
