// Click timing.
#include "bench/window/click_timing.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/window/bench_clock.h"
#include "bench/window/click_case.h"
#include "bench/window/main_window_targets.h"
#include "bench/window/remote_program.h"
#include "forms/win_text.h"

namespace bench {

namespace {

constexpr DWORD kPauseMs = 30;  // lets the X server finish drawing between timings

// Measures from just before BM_CLICK is sent to the generate button until FinishPainting on the
// main window returns, so the span covers both the program's handling of the click and the repaint
// it causes.
double TimeClick(const TTargets& t) {
    const double start = NowMs();
    SendOrThrow(t.Generate, BM_CLICK, 0, 0);
    FinishPainting(t.Main);
    return NowMs() - start;
}

// Same span as TimeClick, but for putting the finished text into the result box, so the two series
// differ only in what produces the text.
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
        // The warm-up click's output is read back and reused as the text every WM_SETTEXT puts in,
        // so both series show identical text in the box.
        TimeClick(targets);  // warm-up, and the text the WM_SETTEXT puts in
        const std::wstring result = RemoteText(targets.Result);
        // An empty result, or one still holding "$var", means the variables were not substituted,
        // so the run stops rather than timing a click that did nothing.
        if (result.empty() || result.find(L"$var") != std::wstring::npos)
            throw std::runtime_error("the click did not produce the expected result");
        // One untimed WM_SETTEXT warms that path as the click was warmed.
        TimeSetText(targets, result);

        std::vector<double> clicks;
        std::vector<double> setTexts;
        // The order alternates so neither series always runs after the other: round 0 does click
        // then set-text, round 1 does set-text then click, and so on. Each vector ends with
        // exactly `rounds` entries.
        for (int round = 0; round < rounds; ++round) {
            Sleep(kPauseMs);
            if (round % 2) setTexts.push_back(TimeSetText(targets, result));
            Sleep(kPauseMs);
            clicks.push_back(TimeClick(targets));
            Sleep(kPauseMs);
            if (round % 2 == 0) setTexts.push_back(TimeSetText(targets, result));
        }
        // The program is closed before printing, so the output does not overlap the measurements.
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
