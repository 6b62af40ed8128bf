// Hint timing. The pointer is put on the result box, where the system would
// send the box its hover message once the pointer had rested there; the
// driver sends that message itself, at a known time, and the program answers
// it once the hint is laid out, shown and painted.
#include "bench/window/hint_timing.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/window/bench_clock.h"
#include "bench/window/click_case.h"
#include "bench/window/main_window_targets.h"
#include "bench/window/remote_program.h"

namespace bench {

namespace {

constexpr DWORD kPauseMs = 30;
constexpr DWORD kHintWaitMs = 10000;
constexpr DWORD kPutAgainMs = 250;
constexpr DWORD kLargeGenerateMs = 600000;
// {a} doubled 19 times over: 2^19 copies of a 32-byte phrase, 16 MiB.
constexpr int kDoublings = 19;
constexpr wchar_t kLargePhrase[] = L"|cffff8c00Огонь|r урон ";

TClickCase MakeLargeCase() {
    TClickCase input;
    input.Description = L"{a}";
    for (int i = 0; i < kDoublings; ++i) {
        const std::wstring next = std::wstring(L"{") + static_cast<wchar_t>(L'a' + i + 1) + L"}";
        input.Variables.emplace_back(std::wstring(L"{") + static_cast<wchar_t>(L'a' + i) + L"}", next + next);
    }
    input.Variables.emplace_back(std::wstring(L"{") + static_cast<wchar_t>(L'a' + kDoublings) + L"}", kLargePhrase);
    return input;
}

// One program with its result, its window at `left`.
struct TSubject {
    const char* Name;
    TRemoteProgram* Program;
    TTargets Targets;
    HWND Hint = nullptr;
};

POINT Middle(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return {client.right / 2, client.bottom / 2};
}

void PutPointer(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    SetCursorPos(client.x, client.y);
}

// The hint: shown, owned by the main window, not a window of its own.
HWND FindShownHint(HWND main) {
    struct TSearch {
        HWND Main;
        HWND Found;
    } search{main, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<TSearch*>(data);
            if (!IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER) != s.Main) return TRUE;
            s.Found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

template <class TCondition>
void WaitFor(const char* what, TCondition condition) {
    const ULONGLONG deadline = GetTickCount64() + kHintWaitMs;
    while (!condition()) {
        if (GetTickCount64() > deadline) throw std::runtime_error(std::string("timed out waiting for ") + what);
        Sleep(1);
    }
}

TSubject Prepare(const char* name, TRemoteProgram& program, const TClickCase& input, int left) {
    TSubject subject{name, &program, FindTargets(program.WaitUntilShownAndIdle())};
    SetWindowPos(subject.Targets.Main, HWND_TOP, left, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Fill(subject.Targets, input);
    SendOrThrow(subject.Targets.Generate, BM_CLICK, 0, 0, kLargeGenerateMs);
    FinishPainting(subject.Targets.Main);
    // The first hint comes the system's way, after the pointer rests.
    PutPointer(subject.Targets.Result, Middle(subject.Targets.Result));
    WaitFor("the hint after the hover time", [&] { return (subject.Hint = FindShownHint(subject.Targets.Main)); });
    return subject;
}

double TimeHover(const TSubject& subject, int round) {
    const TTargets& t = subject.Targets;
    // A busy Wine may put the pointer back where it was: it is put away again
    // every so often until the hint went.
    PutPointer(t.Description, Middle(t.Description));
    ULONGLONG putAgain = GetTickCount64() + kPutAgainMs;
    WaitFor("the hint to go when the pointer left", [&] {
        if (!IsWindowVisible(subject.Hint)) return true;
        if (GetTickCount64() > putAgain) {
            PutPointer(t.Description, Middle(t.Description));
            putAgain = GetTickCount64() + kPutAgainMs;
        }
        return false;
    });
    POINT at = Middle(t.Result);
    at.x += round % 2 ? 4 : -4;  // a new place each time, as a user's pointer rests
    PutPointer(t.Result, at);
    Sleep(kPauseMs);
    const double start = NowMs();
    SendOrThrow(t.Result, WM_MOUSEHOVER, 0, MAKELPARAM(at.x, at.y));
    RedrawWindow(subject.Hint, nullptr, nullptr, RDW_UPDATENOW);
    SendOrThrow(subject.Hint, WM_NULL, 0, 0);
    const double painted = NowMs();
    if (!IsWindowVisible(subject.Hint)) throw std::runtime_error("the hover message brought no hint");
    return painted - start;
}

}  // namespace

bool RunHintTiming(const std::wstring& lorvaneCommand, int rounds) {
    try {
        const TClickCase small = MakeClickCase();
        const TClickCase large = MakeLargeCase();
        TRemoteProgram smallProgram(lorvaneCommand);
        TSubject subjects[] = {Prepare("click case", smallProgram, small, 0), {}};
        TRemoteProgram largeProgram(lorvaneCommand);
        RECT screen{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
        RECT window{};
        GetWindowRect(subjects[0].Targets.Main, &window);
        subjects[1] = Prepare("16 MiB", largeProgram, large, screen.right - (window.right - window.left));

        std::vector<double> times[2];
        for (int round = 0; round < rounds; ++round) {
            for (int i = 0; i < 2; ++i) {
                const int which = (i + round) % 2;
                times[which].push_back(TimeHover(subjects[which], round));
            }
        }
        std::printf("hint over the result box, from the hover message to the hint painted; %d interleaved rounds:\n",
                    rounds);
        for (int i = 0; i < 2; ++i) {
            const LRESULT length = SendOrThrow(subjects[i].Targets.Result, WM_GETTEXTLENGTH, 0, 0);
            PrintTimes(std::string(subjects[i].Name) + " result (" + std::to_string(length) + " characters)", times[i],
                       2);
        }
        PrintRatio("hint ratio 16 MiB / click case", times[1], times[0]);
        return true;
    } catch (const std::exception& error) {
        std::printf("hint timing failed: %s\n", error.what());
        return false;
    }
}

}  // namespace bench
