// Forms: building a window from its description, and its message handling.
#include "forms/form.h"

#include <algorithm>
#include <new>

#include "forms/application.h"
#include "forms/bit_btn.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/dpi.h"
#include "forms/edit.h"
#include "forms/group_box.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/main_menu.h"
#include "forms/memo.h"
#include "forms/win_text.h"

namespace forms {

namespace {

constexpr wchar_t kWindowClass[] = L"LorvaneForm";
constexpr char kMsgOutOfMemory[] = "Недостаточно памяти, чтобы выполнить это действие.";
constexpr char kMsgActionFailed[] = "Не удалось выполнить действие: ";

void RegisterWindowClass(WNDPROC proc) {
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
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&wc)) throw std::runtime_error("cannot register the window class");
    registered = true;
}

int SysColorIndex(TSystemColor color) {
    switch (color) {
        case TSystemColor::WindowText:
            return COLOR_WINDOWTEXT;
        case TSystemColor::Window:
            return COLOR_WINDOW;
        case TSystemColor::BtnFace:
            return COLOR_BTNFACE;
        case TSystemColor::BtnHighlight:
            return COLOR_BTNHIGHLIGHT;
        case TSystemColor::MenuBar:
            return COLOR_MENUBAR;
        case TSystemColor::AppWorkspace:
            return COLOR_APPWORKSPACE;
    }
    return COLOR_WINDOW;
}

// What a control of each class shows where the description gives no colour.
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

}  // namespace

TForm::TForm(std::string name) : TComponent(std::move(name)) {}

TForm::~TForm() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        SetMenu(hwnd_, nullptr);
        controls_.clear();
        DestroyWindow(hwnd_);
    }
    for (auto& [key, font] : fonts_) DeleteObject(font);
    for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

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
    style_.Background = spec_.Color.Kind == TColorSpec::TKind::Inherit
                            ? TColorSpec{TColorSpec::TKind::System, 0, TSystemColor::BtnFace}
                            : spec_.Color;
    style_.Font = {spec_.Font.Name.empty() ? "MS Sans Serif" : spec_.Font.Name,
                   spec_.Font.Height > 0 ? spec_.Font.Height : 11, spec_.Font.Bold, true,
                   spec_.Font.Color.Kind == TColorSpec::TKind::Inherit
                       ? TColorSpec{TColorSpec::TKind::System, 0, TSystemColor::WindowText}
                       : spec_.Font.Color};

    RegisterWindowClass(WindowProc);
    dpi_ = DpiOfWindow(owner);
    const TBounds& b = spec_.Bounds;
    hwnd_ = CreateWindowExW(0, kWindowClass, WideFromUtf8(spec_.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            ScaleForDpi(b.Left, dpi_), ScaleForDpi(b.Top, dpi_), ScaleForDpi(b.Width, dpi_),
                            ScaleForDpi(b.Height, dpi_), owner, nullptr, GetModuleHandleW(nullptr), this);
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
        if (!field->Bind(*this, *byName_.at(std::string(name))))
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
            if (!byName_.at(std::string(name))->SetEvent(event.Event, [this, call] { call(*this); }))
                throw TFormError(file, event.Pos, spec->ClassName + " has no event " + event.Event);
        }
    }
}

std::string TForm::Caption() const {
    return HwndGetText(hwnd_);
}

bool TForm::Visible() const {
    return IsWindowVisible(hwnd_) != FALSE;
}

void TForm::Show() {
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void TForm::ShowModal() {
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (owner) EnableWindow(owner, FALSE);
    modal_ = true;
    modalDone_ = false;
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    // Start on the first control in the tab order, as a dialog does.
    if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) ::SetFocus(first);
    Application().RunMessageLoop([this] { return modalDone_; });
    modal_ = false;
    // Re-enable the owner before hiding, so that it, not another program,
    // becomes the active window.
    if (owner && ownerWasEnabled) EnableWindow(owner, TRUE);
    if (owner) SetActiveWindow(owner);
    ShowWindow(hwnd_, SW_HIDE);
}

void TForm::Close() {
    SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void TForm::ForEachControl(const std::function<void(TControl&)>& visit) const {
    std::function<void(const std::vector<std::unique_ptr<TControl>>&)> walk =
        [&](const std::vector<std::unique_ptr<TControl>>& controls) {
            for (const auto& control : controls) {
                visit(*control);
                walk(control->Children());
            }
        };
    walk(controls_);
}

void TForm::ApplyDpi(UINT dpi, const RECT* suggested) {
    dpi_ = dpi;
    if (suggested) {
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        const TBounds& b = spec_.Bounds;
        SetWindowPos(hwnd_, nullptr, ScaleForDpi(b.Left, dpi), ScaleForDpi(b.Top, dpi), ScaleForDpi(b.Width, dpi),
                     ScaleForDpi(b.Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (auto& control : controls_) control->ApplyDpi(dpi);
    // Fonts made for other DPIs are no longer selected into any control.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (std::get<1>(it->first) % 1000 != static_cast<int>(dpi)) {
            DeleteObject(it->second);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HFONT TForm::FontFor(const TFontSpec& font, UINT dpi) {
    // The key holds the height and the DPI together: height * 1000 + dpi.
    const auto key = std::make_tuple(font.Name, font.Height * 1000 + static_cast<int>(dpi), font.Bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    HFONT made = CreateFontW(-ScaleForDpi(font.Height, dpi), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, WideFromUtf8(font.Name).c_str());
    fonts_[key] = made;
    return made;
}

COLORREF TForm::ColorOf(const TColorSpec& color) const {
    switch (color.Kind) {
        case TColorSpec::TKind::Rgb:
            return RGB((color.Rgb >> 16) & 0xFF, (color.Rgb >> 8) & 0xFF, color.Rgb & 0xFF);
        case TColorSpec::TKind::System:
            return GetSysColor(SysColorIndex(color.System));
        case TColorSpec::TKind::Inherit:
        case TColorSpec::TKind::None:
            break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

HBRUSH TForm::BrushFor(const TColorSpec& color) {
    if (color.Kind == TColorSpec::TKind::System) return GetSysColorBrush(SysColorIndex(color.System));
    const COLORREF rgb = ColorOf(color);
    if (const auto found = brushes_.find(rgb); found != brushes_.end()) return found->second;
    return brushes_[rgb] = CreateSolidBrush(rgb);
}

void TForm::RunHandler(const TNotifyEvent& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        Application().ShowMessage(kMsgOutOfMemory);
    } catch (const std::exception& error) {
        Application().ShowMessage(std::string(kMsgActionFailed) + error.what());
    } catch (...) {
        Application().ShowMessage(std::string(kMsgActionFailed) + "неизвестная ошибка.");
    }
}

TComponent* TForm::FindComponent(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

TForm* TForm::FromHandle(HWND hwnd) {
    wchar_t className[32] = {};
    if (!hwnd || !GetClassNameW(hwnd, className, 32) || wcscmp(className, kWindowClass) != 0) return nullptr;
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK TForm::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    return form->HandleMessage(message, wParam, lParam);
}

void TForm::HandleCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == IDCANCEL) {  // Esc, from the dialog keys: closes a modal window
        if (modal_) Close();
        return;
    }
    if (id == IDOK) {  // Enter: presses the focused button, as dialogs do
        if (auto* button = dynamic_cast<TButton*>(TControl::FromHandle(GetFocus()))) button->Click();
        return;
    }
    if (lParam == 0 && HIWORD(wParam) == 0 && menu_) {
        if (const TMenuItem* item = menu_->FindById(id)) RunHandler(item->OnClick());
    }
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0 && ReflectToChild(message, wParam, lParam, result)) return result;
            HandleCommand(wParam, lParam);
            return 0;
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_DRAWITEM:
            if (ReflectToChild(message, wParam, lParam, result)) return result;
            break;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(hwnd_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, BrushFor(style_.Background));
            return 1;
        }
        case WM_PRINTCLIENT: {
            RECT client;
            GetClientRect(hwnd_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, BrushFor(style_.Background));
            return 0;
        }
        case 0x02E0: {  // WM_DPICHANGED: the window moved to a monitor of another DPI
            ApplyDpi(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        }
        case WM_CLOSE:
            if (modal_) {
                modalDone_ = true;
                return 0;
            }
            if (Application().MainForm() == this) {
                DestroyWindow(hwnd_);
                return 0;
            }
            ShowWindow(hwnd_, SW_HIDE);
            return 0;
        case WM_DESTROY:
            if (Application().MainForm() == this) PostQuitMessage(0);
            break;
        case WM_NCDESTROY:
            hwnd_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd_ ? hwnd_ : nullptr, message, wParam, lParam);
}

}  // namespace forms
