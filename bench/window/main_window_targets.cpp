// Finding the main window's controls from outside, and typing the click case
// into them.
#include "bench/window/main_window_targets.h"

#include <stdexcept>
#include <vector>

#include "bench/window/remote_program.h"
#include "forms/win_text.h"

namespace bench {

namespace {

// Captions the controls are found by. The group box and the button share this one, so FindControl
// tells them apart by class.
constexpr wchar_t kNewVariable[] = L"Создать переменную";  // the group box and its button
constexpr wchar_t kVariableList[] = L"Список переменных";
constexpr wchar_t kDescription[] = L"Введите описание";
constexpr wchar_t kReplaceToN[] = L"Заменять переводы строк тегом |n";
constexpr wchar_t kExtendDescr[] = L"Максимально расширить длину описания";
constexpr wchar_t kGenerate[] = L"Создать описание";
constexpr wchar_t kResult[] = L"Готовое описание";  // the caption may go on with the result's size

// Returns the single control of class `cls` inside `group`. Both zero and several matches throw,
// naming the class and the group's caption, so a changed layout fails loudly instead of handing
// back the wrong control.
HWND OnlyInside(const std::vector<TRemoteControl>& controls, const TRemoteControl& group, const wchar_t* cls) {
    const auto inside = ControlsInside(controls, group, cls);
    if (inside.size() != 1)
        throw std::runtime_error("expected one " + forms::Utf8FromWide(cls) + " in \"" +
                                 forms::Utf8FromWide(group.Text) + "\"");
    return inside.front()->Handle;
}

}  // namespace

// The controls are listed once, and every target is resolved from that one list.
TTargets FindTargets(HWND main) {
    const auto controls = ListControls(main);
    TTargets t;
    t.Main = main;
    // Exactly two edits are required. The first one ControlsInside returns is taken as the name
    // and the second as the value.
    const auto edits = ControlsInside(controls, FindControl(controls, L"GroupBox", kNewVariable), L"Edit");
    if (edits.size() != 2) throw std::runtime_error("expected the name and value edits under \"Создать переменную\"");
    t.NameEdit = edits[0]->Handle;
    t.ValueEdit = edits[1]->Handle;
    t.AddButton = FindControl(controls, L"Button", kNewVariable).Handle;
    t.VariableList = OnlyInside(controls, FindControl(controls, L"GroupBox", kVariableList), L"ListBox");
    t.Description = OnlyInside(controls, FindControl(controls, L"GroupBox", kDescription), L"Edit");
    t.ReplaceToN = FindControl(controls, L"Button", kReplaceToN).Handle;
    t.ExtendDescr = FindControl(controls, L"Button", kExtendDescr).Handle;
    t.Generate = FindControl(controls, L"Button", kGenerate).Handle;
    t.Result = OnlyInside(controls, FindControl(controls, L"GroupBox", kResult, true), L"Edit");
    return t;
}

// WM_SETTEXT is one of the messages the system copies across processes, so a pointer into this
// process's string reaches another program's window.
void SetRemoteText(HWND hwnd, const std::wstring& text) {
    SendOrThrow(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Order: description first, then each variable as name, value and add click; the list count is
// checked after all adds, and the options are set last.
void Fill(const TTargets& t, const TClickCase& input) {
    SetRemoteText(t.Description, input.Description);
    for (const auto& [name, value] : input.Variables) {
        SetRemoteText(t.NameEdit, name);
        SetRemoteText(t.ValueEdit, value);
        SendOrThrow(t.AddButton, BM_CLICK, 0, 0);
    }
    // If any add was not taken, the list holds fewer items than were typed and Fill throws.
    if (SendOrThrow(t.VariableList, LB_GETCOUNT, 0, 0) != static_cast<LRESULT>(input.Variables.size()))
        throw std::runtime_error("the variable list did not take every variable");
    // A click toggles the box, so an option that was already ticked would end unticked and throw
    // here.
    for (HWND option : {t.ReplaceToN, t.ExtendDescr}) {
        SendOrThrow(option, BM_CLICK, 0, 0);
        if (SendOrThrow(option, BM_GETCHECK, 0, 0) != BST_CHECKED) throw std::runtime_error("an option stays unticked");
    }
}

}  // namespace bench
