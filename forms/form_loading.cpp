// Forms: building a window from its description, and binding it to its class.
#include <algorithm>

#include "formdesc/program_classes.h"
#include "forms/clickable.h"
#include "forms/control_factories.h"
#include "forms/dpi.h"
#include "forms/form.h"
#include "forms/main_menu.h"
#include "forms/win_text.h"
#include "forms/window_error.h"

namespace forms {

namespace {

constexpr wchar_t kWindowClass[] = L"LorvaneForm";
// Command ids: the dialog keys' IDOK and IDCANCEL lie below.
constexpr int kFirstCommandId = 100;

// Forms' messages reach them through their window's subclass; the class's
// own procedure is the default one.
void RegisterWindowClass() {
    static bool registered = false;
    if (registered) return;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&wc)) throw TWindowError("cannot register the window class");
    registered = true;
}

// A control's colours and font: its own where its description gives them,
// else its class's background, else its parent's.
TControlStyle ChildStyle(const formdesc::TComponentSettings& settings, const formdesc::TColorSetting& classBackground,
                         const TControlStyle& parent) {
    constexpr auto kInherit = formdesc::TColorSetting::TKind::Inherit;
    TControlStyle style;
    style.Background = settings.Color.Kind != kInherit    ? settings.Color
                       : classBackground.Kind != kInherit ? classBackground
                                                          : parent.Background;
    style.Font = parent.Font;
    if (!settings.Font.Name.empty()) style.Font.Name = settings.Font.Name;
    if (settings.Font.Height > 0) style.Font.Height = settings.Font.Height;
    if (settings.Font.BoldSet) style.Font.Bold = settings.Font.Bold;
    if (settings.Font.Color.Kind != formdesc::TColorSetting::TKind::Inherit) style.Font.Color = settings.Font.Color;
    return style;
}

// What a form inherits where its description sets nothing: the dialog face
// colour and text in the window-text colour. The font's name and height are
// the description's to give.
TControlStyle RootStyle() {
    TControlStyle style;
    style.Background = formdesc::SystemColor(formdesc::TSystemColor::BtnFace);
    style.Font.BoldSet = true;
    style.Font.Color = formdesc::SystemColor(formdesc::TSystemColor::WindowText);
    return style;
}

// The text of an RCDATA resource of the program; empty when there is none.
std::string_view ResourceText(const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, name, RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data ? std::string_view(static_cast<const char*>(data), SizeofResource(module, found)) : std::string_view();
}

}  // namespace

formdesc::TComponentSettings ReadFormResource(const wchar_t* resource, std::string_view file) {
    const std::string_view text = ResourceText(resource);
    if (text.empty()) throw formdesc::TFormError(file, {}, "the form description is missing from the program");
    return formdesc::ReadForm(text, file);
}

void TForm::LoadFromResource(const wchar_t* resource, std::string_view file, const TBindingTable& bindings,
                             HWND owner) {
    Load(ReadFormResource(resource, file), file, bindings, owner);
}

void TForm::LoadFromText(std::string_view text, std::string_view file, const TBindingTable& bindings, HWND owner) {
    Load(formdesc::ReadForm(text, file), file, bindings, owner);
}

void TForm::Load(formdesc::TComponentSettings settings, std::string_view file, const TBindingTable& bindings,
                 HWND owner) {
    settings_ = std::move(settings);
    // Every name is checked before anything is made: a faulty description
    // leaves no half-built window behind.
    formdesc::CheckNames(settings_, bindings.Names, file);
    style_ = ChildStyle(settings_, {}, RootStyle());

    RegisterWindowClass();
    dpi_ = DpiOfWindow(owner);
    nextId_ = kFirstCommandId;
    Register(*this);
    BuildMenuBar();  // the window is made with its menu bar
    const RECT bounds = ScaleForDpi(settings_.Bounds, dpi_);
    HWND hwnd =
        CreateWindowExW(0, kWindowClass, WideFromUtf8(settings_.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, owner,
                        menu_ ? menu_->Handle() : nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) throw TWindowError("cannot create window " + Name());
    Attach(hwnd);
    // The monitor the window landed on may have another DPI than was guessed;
    // the controls are made for the one it has.
    if (const UINT actual = DpiOfWindow(hwnd); actual != dpi_) ApplyDpi(actual);
    CreateControls(settings_, hwnd, style_, nullptr, file);
    BindFields(bindings, file);
    BindHandlers(settings_, bindings, file);
}

void TForm::BuildMenuBar() {
    for (const auto& child : settings_.Children) {
        if (child.Class->Kind != formdesc::TClassKind::MainMenu) continue;
        menu_ = std::make_unique<TMainMenu>(child, nextId_);
        Register(*menu_);
        menu_->ForEachItem([this](TMenuItem& item) { Register(item); });
    }
}

void TForm::CreateControls(const formdesc::TComponentSettings& settings, HWND parent, const TControlStyle& parentStyle,
                           TControl* parentControl, std::string_view file) {
    // Creation order is the keyboard's tab order; controls outside it follow.
    std::vector<const formdesc::TComponentSettings*> ordered;
    for (const auto& child : settings.Children)
        if (child.Class->Kind == formdesc::TClassKind::Control) ordered.push_back(&child);
    // A window holds a few controls: sorted in place, those of equal order
    // keep the description's order.
    auto tabKey = [](const formdesc::TComponentSettings* child) { return static_cast<unsigned>(child->TabOrder); };
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        for (std::size_t j = i; j > 0 && tabKey(ordered[j]) < tabKey(ordered[j - 1]); --j)
            std::swap(ordered[j], ordered[j - 1]);
    }

    for (const formdesc::TComponentSettings* child : ordered) {
        const TControlFactory* factory = FindControlFactory(*child->Class);
        if (!factory) throw formdesc::TFormError(file, child->Pos, child->ClassName + " cannot be created in a window");
        const TControlStyle style = ChildStyle(*child, factory->Background, parentStyle);
        std::unique_ptr<TControl> control = factory->Create({*this, *child, style, parent, nextId_++, dpi_});
        Register(*control);
        TControl& created = *control;
        if (parentControl)
            parentControl->AddChild(std::move(control));
        else
            controls_.push_back(std::move(control));
        CreateControls(*child, created.Handle(), style, &created, file);
    }
}

void TForm::Register(TComponent& component) {
    byName_[component.Name()] = &component;
}

// The names were checked against the description: each field has an object
// of its class. What remains to fail is a control class made as another type
// than its fields are declared with.
void TForm::BindFields(const TBindingTable& bindings, std::string_view file) {
    const auto& names = bindings.Names.Fields;
    for (std::size_t i = 0; i < names.size(); ++i) {
        TComponent* component = FindComponent(names[i].Name);
        if (!component || !bindings.StoreField(*this, i, *component))
            throw formdesc::TFormError(
                file, settings_.Pos,
                "the field " + std::string(names[i].Name) + " cannot hold the object of that name");
    }
}

void TForm::BindHandlers(const formdesc::TComponentSettings& settings, const TBindingTable& bindings,
                         std::string_view file) {
    const auto& names = bindings.Names.Handlers;
    for (const formdesc::TEventSetting& event : settings.Events) {
        const auto index =
            static_cast<std::size_t>(std::find(names.begin(), names.end(), event.Handler) - names.begin());
        if (index >= names.size())
            throw formdesc::TFormError(file, event.Pos, "the window class has no handler named " + event.Handler);
        auto* clickable = dynamic_cast<TClickable*>(FindComponent(settings.Name));
        if (event.Event != "OnClick" || !clickable)
            throw formdesc::TFormError(file, event.Pos, settings.ClassName + " has no event " + event.Event);
        clickable->SetOnClick([this, call = bindings.CallHandler, index] { call(*this, index); });
    }
    for (const auto& child : settings.Children) BindHandlers(child, bindings, file);
}

}  // namespace forms
