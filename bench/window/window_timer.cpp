// The window timing driver: times how fast programs start and how fast
// lorvane.exe answers a click, from outside the programs, as medians of
// interleaved rounds. bench/window/run.sh builds it and runs it under Wine.
//
//   window_timer start ROUNDS COMMAND...     start-up of each, ratios to the first
//   window_timer click ROUNDS LORVANE        the generate click against one WM_SETTEXT
//   window_timer hint ROUNDS LORVANE         the result box's hint, for a small and a 16 MiB result
//   window_timer layout COMMAND_A COMMAND_B  do both show the same main window?
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/window/click_timing.h"
#include "bench/window/hint_timing.h"
#include "bench/window/layout_check.h"
#include "bench/window/startup_timing.h"

namespace {

int Usage() {
    std::printf(
        "usage: window_timer start ROUNDS COMMAND [COMMAND...]\n"
        "       window_timer click ROUNDS LORVANE_COMMAND\n"
        "       window_timer hint ROUNDS LORVANE_COMMAND\n"
        "       window_timer layout COMMAND_A COMMAND_B\n");
    return 2;
}

int Rounds(const std::wstring& text) {
    const int rounds = static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
    return rounds > 0 ? rounds : 0;
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);  // UTF-8 and bare line feeds, as written
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const std::vector<std::wstring> args(argv, argv + argc);
    LocalFree(argv);
    if (args.size() < 2) return Usage();

    const std::wstring& mode = args[1];
    const int rounds = args.size() >= 3 ? Rounds(args[2]) : 0;
    bool ok = false;
    if (mode == L"start" && args.size() >= 4 && rounds) {
        ok = bench::RunStartupTiming({args.begin() + 3, args.end()}, rounds);
    } else if (mode == L"click" && args.size() == 4 && rounds) {
        ok = bench::RunClickTiming(args[3], rounds);
    } else if (mode == L"hint" && args.size() == 4 && rounds) {
        ok = bench::RunHintTiming(args[3], rounds);
    } else if (mode == L"layout" && args.size() == 4) {
        ok = bench::RunLayoutCheck(args[2], args[3]);
    } else {
        return Usage();
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
