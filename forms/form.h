// A top-level window built from its form description: creates the controls,
// binds them to the window class's fields and handlers, answers the colour and
// font questions of its controls, rescales for the DPI, and shows itself
// modelessly or modally.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "forms/component.h"
#include "forms/control.h"
#include "forms/form_bindings.h"
#include "forms/form_spec.h"

namespace forms {

class TMainMenu;

class TForm : public TComponent {
public:
    ~TForm() override;

    HWND Handle() const { return hwnd_; }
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

    // Resources the controls draw with, made once for each DPI.
    HFONT FontFor(const TFontSpec& font, UINT dpi);
    COLORREF ColorOf(const TColorSpec& color) const;
    HBRUSH BrushFor(const TColorSpec& color);

    // Runs a handler; an exception does not escape but is shown to the user.
    void RunHandler(const TNotifyEvent& handler);

    TComponent* FindComponent(std::string_view name) const;
    static TForm* FromHandle(HWND hwnd);

protected:
    explicit TForm(std::string name);

    // Reads the description (an RCDATA resource named `resource`, or text
    // from a test) and builds the window; throws TFormError naming `file`.
    void LoadFromResource(const wchar_t* resource, std::string_view file, std::string_view className,
                          const TBindingTable& bindings, HWND owner);
    void LoadFromText(std::string_view text, std::string_view file, std::string_view className,
                      const TBindingTable& bindings, HWND owner);

private:
    static constexpr wchar_t kWindowClass[] = L"LorvaneForm";

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void HandleCommand(WPARAM wParam, LPARAM lParam);
    void CreateControls(const TComponentSpec& spec, HWND parent, const TControlStyle& parentStyle,
                        TControl* parentControl);
    void Bind(const TBindingTable& bindings, std::string_view file);
    void Register(TComponent& component);
    // The description's outer place and size, scaled for `dpi`.
    RECT ScaledBounds(UINT dpi) const;

    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    TComponentSpec spec_;
    TControlStyle style_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<TMainMenu> menu_;
    std::map<std::string, TComponent*, std::less<>> byName_;
    // Fonts by name, height, weight and the DPI they were made for.
    std::map<std::tuple<std::string, int, bool, UINT>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
    int nextId_ = 100;
    bool modal_ = false;
    bool modalDone_ = false;
};

}  // namespace forms
