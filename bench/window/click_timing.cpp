// Click timing. The controls are found by class and caption, the way a user
// finds them, so the driver does not depend on how the program builds them.
#include "bench/window/click_timing.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/window/bench_clock.h"
#include "bench/window/click_case.h"
#include "bench/window/remote_program.h"
#include "forms/win_text.h"

namespace bench {

namespace {

constexpr DWORD kPauseMs = 30;  // lets the X server finish drawing between timings

constexpr wchar_t kNewVariable[] = L"Создать переменную";  // the group box and its button
constexpr wchar_t kVariableList[] = L"Список переменных";
constexpr wchar_t kDescription[] = L"Введите описание";
constexpr wchar_t kReplaceToN[] = L"Заменять переводы строк тегом |n";
constexpr wchar_t kExtendDescr[] = L"Максимально расширить длину описания";
constexpr wchar_t kGenerate[] = L"Создать описание";
constexpr wchar_t kResult[] = L"Готовое описание";  // the caption may go on with the result's size

struct TTargets {
    HWND Main = nullptr;
    HWND NameEdit = nullptr;
    HWND ValueEdit = nullptr;
    HWND AddButton = nullptr;
    HWND VariableList = nullptr;
    HWND Description = nullptr;
    HWND ReplaceToN = nullptr;
    HWND ExtendDescr = nullptr;
    HWND Generate = nullptr;
    HWND Result = nullptr;
};

HWND OnlyInside(const std::vector<TRemoteControl>& controls, const TRemoteControl& group, const wchar_t* cls) {
    const auto inside = ControlsInside(controls, group, cls);
    if (inside.size() != 1)
        throw std::runtime_error("expected one " + forms::Utf8FromWide(cls) + " in \"" +
                                 forms::Utf8FromWide(group.Text) + "\"");
    return inside.front()->Handle;
}

TTargets FindTargets(HWND main) {
    const auto controls = ListControls(main);
    TTargets t;
    t.Main = main;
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

void SetRemoteText(HWND hwnd, const std::wstring& text) {
    SendOrThrow(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Fill(const TTargets& t, const TClickCase& input) {
    SetRemoteText(t.Description, input.Description);
    for (const auto& [name, value] : input.Variables) {
        SetRemoteText(t.NameEdit, name);
        SetRemoteText(t.ValueEdit, value);
        SendOrThrow(t.AddButton, BM_CLICK, 0, 0);
    }
    if (SendOrThrow(t.VariableList, LB_GETCOUNT, 0, 0) != static_cast<LRESULT>(input.Variables.size()))
        throw std::runtime_error("the variable list did not take every variable");
    for (HWND option : {t.ReplaceToN, t.ExtendDescr}) {
        SendOrThrow(option, BM_CLICK, 0, 0);
        if (SendOrThrow(option, BM_GETCHECK, 0, 0) != BST_CHECKED) throw std::runtime_error("an option stays unticked");
    }
}

double TimeClick(const TTargets& t) {
    const double start = NowMs();
    SendOrThrow(t.Generate, BM_CLICK, 0, 0);
    FinishPainting(t.Main);
    return NowMs() - start;
}

double TimeSetText(const TTargets& t, const std::wstring& result) {
    const double start = NowMs();
    SetRemoteText(t.Result, result);
    FinishPainting(t.Main);
    return NowMs() - start;
}

}  // namespace

bool RunClickTiming(const std::wstring& lorvaneCommand, int rounds) {
    try {
        const TClickCase input = MakeClickCase();
        TRemoteProgram program(lorvaneCommand);
        const TTargets targets = FindTargets(program.WaitUntilShownAndIdle());
        Fill(targets, input);
        TimeClick(targets);  // warm-up, and the text the WM_SETTEXT puts in
        const std::wstring result = RemoteText(targets.Result);
        if (result.empty() || result.find(L"$var") != std::wstring::npos)
            throw std::runtime_error("the click did not produce the expected result");
        TimeSetText(targets, result);

        std::vector<double> clicks;
        std::vector<double> setTexts;
        for (int round = 0; round < rounds; ++round) {
            Sleep(kPauseMs);
            if (round % 2) setTexts.push_back(TimeSetText(targets, result));
            Sleep(kPauseMs);
            clicks.push_back(TimeClick(targets));
            Sleep(kPauseMs);
            if (round % 2 == 0) setTexts.push_back(TimeSetText(targets, result));
        }
        program.Close();

        std::printf(
            "click on \"Создать описание\": description of %zu bytes in 60 lines, %zu variables, "
            "result of %zu characters; %d interleaved rounds:\n",
            Utf8Size(input.Description), input.Variables.size(), result.size(), rounds);
        PrintTimes("click + repaint", clicks, 2);
        PrintTimes("one WM_SETTEXT of the result + repaint", setTexts, 2);
        PrintRatio("click ratio", clicks, setTexts);
        return true;
    } catch (const std::exception& error) {
        std::printf("click timing failed: %s\n", error.what());
        return false;
    }
}

}  // namespace bench
