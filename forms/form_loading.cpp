// Forms: building a window from its description, and binding it to its class.
#include <algorithm>

#include "forms/bit_btn.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/dpi.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/group_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/main_menu.h"
#include "forms/memo.h"
#include "forms/win_text.h"

namespace forms {

namespace {

void RegisterWindowClass(const wchar_t* className, WNDPROC proc) {
    static bool registered = false;
    if (registered) return;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc)) throw std::runtime_error("cannot register the window class");
    registered = true;
}

TColorSpec DefaultBackground(TControlClass cls, const TColorSpec& parent) {
    switch (cls) {
        case TControlClass::Edit:
        case TControlClass::Memo:
        case TControlClass::ListBox:
            return {TColorSpec::TKind::System, 0, TSystemColor::Window};
        case TControlClass::Button:
        case TControlClass::BitBtn:
            return {TColorSpec::TKind::System, 0, TSystemColor::BtnFace};
        default:
            return parent;
    }
}

TControlStyle ChildStyle(const TComponentSpec& spec, const TControlStyle& parent) {
    TControlStyle style;
    style.Background =
        spec.Color.Kind == TColorSpec::TKind::Inherit ? DefaultBackground(spec.Class, parent.Background) : spec.Color;
    style.Font = parent.Font;
    if (!spec.Font.Name.empty()) style.Font.Name = spec.Font.Name;
    if (spec.Font.Height > 0) style.Font.Height = spec.Font.Height;
    if (spec.Font.BoldSet) style.Font.Bold = spec.Font.Bold;
    // "None" names no colour to draw with: such text keeps its parent's colour.
    if (spec.Font.Color.Kind != TColorSpec::TKind::Inherit && spec.Font.Color.Kind != TColorSpec::TKind::None)
        style.Font.Color = spec.Font.Color;
    return style;
}

// What a form inherits when its description sets nothing: the dialog face
// colour and an 11-pixel "MS Sans Serif" in the window-text colour.
TControlStyle RootStyle() {
    TControlStyle style;
    style.Background = {TColorSpec::TKind::System, 0, TSystemColor::BtnFace};
    style.Font = {"MS Sans Serif", 11, false, true, {TColorSpec::TKind::System, 0, TSystemColor::WindowText}};
    return style;
}

}  // namespace

void TForm::LoadFromResource(const wchar_t* resource, std::string_view file, std::string_view className,
                             const TBindingTable& bindings, HWND owner) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, resource, MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) throw TFormError(file, {}, "the form description is missing from the program");
    LoadFromText(std::string_view(static_cast<const char*>(data), SizeofResource(module, found)), file, className,
                 bindings, owner);
}

void TForm::LoadFromText(std::string_view text, std::string_view file, std::string_view className,
                         const TBindingTable& bindings, HWND owner) {
    spec_ = ReadFormDescription(text, file);
    if (spec_.ClassName != className)
        throw TFormError(file, spec_.Pos,
                         "the form is of class " + spec_.ClassName + ", expected " + std::string(className));
    if (spec_.Name != Name())
        throw TFormError(file, spec_.Pos, "the form is named " + spec_.Name + ", expected " + Name());
    style_ = ChildStyle(spec_, RootStyle());

    RegisterWindowClass(kWindowClass, WindowProc);
    dpi_ = DpiOfWindow(owner);
    const RECT bounds = ScaledBounds(dpi_);
    hwnd_ = CreateWindowExW(0, kWindowClass, WideFromUtf8(spec_.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, owner,
                            nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) throw std::runtime_error("cannot create window " + Name());

    Register(*this);
    for (const auto& child : spec_.Children) {
        if (child.Class == TControlClass::MainMenu) {
            menu_ = std::make_unique<TMainMenu>(child, nextId_);
            Register(*menu_);
            menu_->ForEachItem([this](TMenuItem& item) { Register(item); });
        }
    }
    CreateControls(spec_, hwnd_, style_, nullptr);
    if (menu_) SetMenu(hwnd_, menu_->Handle());
    Bind(bindings, file);

    // The monitor the window landed on may have another DPI than was guessed.
    const UINT actual = DpiOfWindow(hwnd_);
    if (actual != dpi_) ApplyDpi(actual);
}

void TForm::CreateControls(const TComponentSpec& spec, HWND parent, const TControlStyle& parentStyle,
                           TControl* parentControl) {
    // Creation order is the keyboard's tab order; controls outside it follow.
    std::vector<const TComponentSpec*> ordered;
    for (const auto& child : spec.Children)
        if (child.Class != TControlClass::MainMenu) ordered.push_back(&child);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return static_cast<unsigned>(a->TabOrder) < static_cast<unsigned>(b->TabOrder);
    });

    for (const TComponentSpec* child : ordered) {
        const TControlStyle style = ChildStyle(*child, parentStyle);
        const int id = nextId_++;
        std::unique_ptr<TControl> control;
        switch (child->Class) {
            case TControlClass::GroupBox:
                control = std::make_unique<TGroupBox>(*this, *child, style, parent, id);
                break;
            case TControlClass::Label:
                control = std::make_unique<TLabel>(*this, *child, style, parent, id);
                break;
            case TControlClass::Edit:
                control = std::make_unique<TEdit>(*this, *child, style, parent, id);
                break;
            case TControlClass::Memo:
                control = std::make_unique<TMemo>(*this, *child, style, parent, id);
                break;
            case TControlClass::ListBox:
                control = std::make_unique<TListBox>(*this, *child, style, parent, id);
                break;
            case TControlClass::BitBtn:
                control = std::make_unique<TBitBtn>(*this, *child, style, parent, id);
                break;
            case TControlClass::CheckBox:
                control = std::make_unique<TCheckBox>(*this, *child, style, parent, id);
                break;
            case TControlClass::Button:
                control = std::make_unique<TButton>(*this, *child, style, parent, id);
                break;
            default:
                continue;
        }
        Register(*control);
        TControl& created = *control;
        if (parentControl)
            parentControl->AddChild(std::move(control));
        else
            controls_.push_back(std::move(control));
        CreateControls(*child, created.Handle(), style, &created);
    }
}

RECT TForm::ScaledBounds(UINT dpi) const {
    const TBounds& b = spec_.Bounds;
    const int left = ScaleForDpi(b.Left, dpi);
    const int top = ScaleForDpi(b.Top, dpi);
    return {left, top, left + ScaleForDpi(b.Width, dpi), top + ScaleForDpi(b.Height, dpi)};
}

void TForm::Register(TComponent& component) {
    byName_[component.Name()] = &component;
}

void TForm::Bind(const TBindingTable& bindings, std::string_view file) {
    std::map<std::string_view, const TComponentSpec*> specs;
    std::function<void(const TComponentSpec&)> collect = [&](const TComponentSpec& spec) {
        specs[spec.Name] = &spec;
        for (const auto& child : spec.Children) collect(child);
    };
    collect(spec_);

    for (const auto& [name, spec] : specs) {
        if (spec == &spec_) continue;
        const auto field = std::find_if(bindings.Fields.begin(), bindings.Fields.end(),
                                        [&](const TFieldBinding& f) { return f.Name == name; });
        if (field == bindings.Fields.end())
            throw TFormError(file, spec->Pos, "the window class has no field named " + std::string(name));
        if (!field->Bind(*this, *FindComponent(name)))
            throw TFormError(file, spec->Pos, "the field " + std::string(name) + " is not of class " + spec->ClassName);
    }
    for (const auto& field : bindings.Fields) {
        if (!specs.count(field.Name))
            throw TFormError(file, spec_.Pos, "the form has no object for the field " + std::string(field.Name));
    }
    for (const auto& [name, spec] : specs) {
        for (const auto& event : spec->Events) {
            const auto handler = std::find_if(bindings.Handlers.begin(), bindings.Handlers.end(),
                                              [&](const THandlerBinding& h) { return h.Name == event.Handler; });
            if (handler == bindings.Handlers.end())
                throw TFormError(file, event.Pos, "the window class has no handler named " + event.Handler);
            auto call = handler->Call;
            if (!FindComponent(name)->SetEvent(event.Event, [this, call] { call(*this); }))
                throw TFormError(file, event.Pos, spec->ClassName + " has no event " + event.Event);
        }
    }
}

}  // namespace forms
