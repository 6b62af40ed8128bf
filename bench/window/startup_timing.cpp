// Start-up timing, interleaved over rounds, reported as medians and ratios.
#include "bench/window/startup_timing.h"

#include <cstdio>
#include <stdexcept>

#include "bench/window/bench_clock.h"
#include "bench/window/remote_program.h"
#include "forms/win_text.h"

namespace bench {

namespace {

// A pause after each run, so that the last program's exit (in the window
// system and, under Wine, in its server) is not timed as the next one's start.
constexpr DWORD kSettleMs = 150;

// The program's file name and arguments, without its folder.
std::string DisplayName(const std::wstring& command) {
    const std::size_t programEnd = command.find(L' ');
    const std::size_t folderEnd = command.find_last_of(L"\\/", programEnd);
    return forms::Utf8FromWide(folderEnd == std::wstring::npos ? command : command.substr(folderEnd + 1));
}

double TimeOneStart(const std::wstring& command) {
    const double start = NowMs();
    TRemoteProgram program(command);
    program.WaitUntilShownAndIdle();
    const double shown = NowMs();
    program.Close();
    Sleep(kSettleMs);
    return shown - start;
}

}  // namespace

bool RunStartupTiming(const std::vector<std::wstring>& commands, int rounds) {
    const std::size_t count = commands.size();
    std::vector<std::vector<double>> times(count);
    try {
        for (const auto& command : commands) TimeOneStart(command);  // warm-up: files cached, server running
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t which = (i + static_cast<std::size_t>(round)) % count;
                times[which].push_back(TimeOneStart(commands[which]));
            }
        }
    } catch (const std::exception& error) {
        std::printf("start-up timing failed: %s\n", error.what());
        return false;
    }

    std::printf("start-up to a shown, idle main window, %d interleaved rounds:\n", rounds);
    for (std::size_t i = 0; i < count; ++i) PrintTimes(DisplayName(commands[i]), times[i], 1);
    for (std::size_t i = 1; i < count; ++i)
        PrintRatio("start-up ratio " + DisplayName(commands[0]) + " / " + DisplayName(commands[i]), times[0], times[i]);
    return true;
}

}  // namespace bench
