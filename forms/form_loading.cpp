// Forms: building a window from its description, and binding it to its class.
#include <algorithm>

#include "forms/clickable.h"
#include "forms/component_class.h"
#include "forms/dpi.h"
#include "forms/form.h"
#include "forms/main_menu.h"
#include "forms/win_text.h"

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
    if (!RegisterClassExW(&wc)) throw std::runtime_error("cannot register the window class");
    registered = true;
}

// A control's colours and font: its own where its description gives them,
// else its class's background, else its parent's.
TControlStyle ChildStyle(const TComponentSpec& spec, const TColorSpec& classBackground, const TControlStyle& parent) {
    constexpr auto kInherit = TColorSpec::TKind::Inherit;
    TControlStyle style;
    style.Background = spec.Color.Kind != kInherit        ? spec.Color
                       : classBackground.Kind != kInherit ? classBackground
                                                          : parent.Background;
    style.Font = parent.Font;
    if (!spec.Font.Name.empty()) style.Font.Name = spec.Font.Name;
    if (spec.Font.Height > 0) style.Font.Height = spec.Font.Height;
    if (spec.Font.BoldSet) style.Font.Bold = spec.Font.Bold;
    // "None" names no colour to draw with: such text keeps its parent's colour.
    if (spec.Font.Color.Kind != TColorSpec::TKind::Inherit && spec.Font.Color.Kind != TColorSpec::TKind::None)
        style.Font.Color = spec.Font.Color;
    return style;
}

// What a form inherits where its description sets nothing: the dialog face
// colour and text in the window-text colour. The font's name and height are
// the description's to give.
TControlStyle RootStyle() {
    TControlStyle style;
    style.Background = SystemColor(TSystemColor::BtnFace);
    style.Font.BoldSet = true;
    style.Font.Color = SystemColor(TSystemColor::WindowText);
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

TComponentSpec ReadFormResource(const wchar_t* resource, std::string_view file) {
    const std::string_view text = ResourceText(resource);
    if (text.empty()) throw TFormError(file, {}, "the form description is missing from the program");
    return ReadForm(text, file);
}

void TForm::LoadFromResource(const wchar_t* resource, std::string_view file, std::string_view className,
                             const TBindingTable& bindings, HWND owner) {
    Load(ReadFormResource(resource, file), file, className, bindings, owner);
}

void TForm::LoadFromText(std::string_view text, std::string_view file, std::string_view className,
                         const TBindingTable& bindings, HWND owner) {
    Load(ReadForm(text, file), file, className, bindings, owner);
}

void TForm::Load(TComponentSpec spec, std::string_view file, std::string_view className,
                 const TBindingTable& bindings, HWND owner) {
    spec_ = std::move(spec);
    if (spec_.ClassName != className)
        throw TFormError(file, spec_.Pos,
                         "the form is of class " + spec_.ClassName + ", expected " + std::string(className));
    if (spec_.Name != Name())
        throw TFormError(file, spec_.Pos, "the form is named " + spec_.Name + ", expected " + Name());
    style_ = ChildStyle(spec_, {}, RootStyle());

    RegisterWindowClass();
    dpi_ = DpiOfWindow(owner);
    nextId_ = kFirstCommandId;
    Register(*this);
    BuildMenuBar();  // the window is made with its menu bar
    const RECT bounds = ScaleForDpi(spec_.Bounds, dpi_);
    HWND hwnd =
        CreateWindowExW(0, kWindowClass, WideFromUtf8(spec_.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                        bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, owner,
                        menu_ ? menu_->Handle() : nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) throw std::runtime_error("cannot create window " + Name());
    Attach(hwnd);
    // The monitor the window landed on may have another DPI than was guessed;
    // the controls are made for the one it has.
    if (const UINT actual = DpiOfWindow(hwnd); actual != dpi_) ApplyDpi(actual);
    CreateControls(spec_, hwnd, style_, nullptr, file);
    Bind(bindings, file);
}

void TForm::BuildMenuBar() {
    for (const auto& child : spec_.Children) {
        if (child.Class->Kind != TClassKind::MainMenu) continue;
        menu_ = std::make_unique<TMainMenu>(child, nextId_);
        Register(*menu_);
        menu_->ForEachItem([this](TMenuItem& item) { Register(item); });
    }
}

void TForm::CreateControls(const TComponentSpec& spec, HWND parent, const TControlStyle& parentStyle,
                           TControl* parentControl, std::string_view file) {
    // Creation order is the keyboard's tab order; controls outside it follow.
    std::vector<const TComponentSpec*> ordered;
    for (const auto& child : spec.Children)
        if (child.Class->Kind == TClassKind::Control) ordered.push_back(&child);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
        return static_cast<unsigned>(a->TabOrder) < static_cast<unsigned>(b->TabOrder);
    });

    for (const TComponentSpec* child : ordered) {
        // The reader found the class's entry already: an unknown class does not get here.
        const TComponentClass* entry = FindComponentClass(child->ClassName);
        if (!entry || !entry->Create)
            throw TFormError(file, child->Pos, child->ClassName + " cannot be created in a window");
        const TControlStyle style = ChildStyle(*child, entry->Background, parentStyle);
        std::unique_ptr<TControl> control = entry->Create({*this, *child, style, parent, nextId_++, dpi_});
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
            auto* clickable = dynamic_cast<TClickable*>(FindComponent(name));
            if (event.Event != "OnClick" || !clickable)
                throw TFormError(file, event.Pos, spec->ClassName + " has no event " + event.Event);
            clickable->SetOnClick([this, call = handler->Call] { call(*this); });
        }
    }
}

}  // namespace forms
