// Comparing two programs' main windows control by control.
#include "bench/window/layout_check.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/window/remote_program.h"
#include "forms/win_text.h"

namespace bench {

namespace {

// The main window's own record plus the controls ListControls finds under it, kept in the order it
// lists them, which is the order they are compared in.
struct TWindowLayout {
    TRemoteControl Main;
    std::vector<TRemoteControl> Controls;
};

// Each program runs only long enough to be read: it starts, is waited on until shown and idle, is
// read, then is closed. The two programs are therefore read one after the other, never side by
// side.
TWindowLayout ReadLayout(const std::wstring& command) {
    TRemoteProgram program(command);
    const HWND main = program.WaitUntilShownAndIdle();
    TWindowLayout layout{ReadWindow(main), ListControls(main)};
    program.Close();
    return layout;
}

// Builds one line of a difference report: kind and caption converted to UTF-8, then depth, both
// styles in hex, the top-left corner, and a width and height taken from the rectangle.
std::string Describe(const TRemoteControl& c) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, " depth %d style %08lx ex %08lx at %ld,%ld size %ldx%ld", c.Depth, c.Style,
                  c.ExStyle, c.Rect.left, c.Rect.top, c.Rect.right - c.Rect.left, c.Rect.bottom - c.Rect.top);
    return forms::Utf8FromWide(KindOf(c)) + " \"" + forms::Utf8FromWide(c.Text) + "\"" + buffer;
}

// Kinds compare without regard to case, so "BUTTON" and "Button" match; depth, text, both styles
// and the rectangle must match exactly.
bool Same(const TRemoteControl& a, const TRemoteControl& b) {
    return a.Depth == b.Depth && _wcsicmp(KindOf(a).c_str(), KindOf(b).c_str()) == 0 && a.Text == b.Text &&
           a.Style == b.Style && a.ExStyle == b.ExStyle && EqualRect(&a.Rect, &b.Rect);
}

}  // namespace

bool RunLayoutCheck(const std::wstring& commandA, const std::wstring& commandB) {
    try {
        const TWindowLayout a = ReadLayout(commandA);
        const TWindowLayout b = ReadLayout(commandB);
        int differences = 0;
        // Prints both sides of a mismatch and counts it.
        auto report = [&](const std::string& what, const TRemoteControl& x, const TRemoteControl& y) {
            std::printf("differs: %s\n  first:  %s\n  second: %s\n", what.c_str(), Describe(x).c_str(),
                        Describe(y).c_str());
            ++differences;
        };
        if (!Same(a.Main, b.Main)) report("main window", a.Main, b.Main);
        // Only the first min(count) pairs are compared by index. An extra control in one program
        // counts as a single difference, not one per control: 22 against 23 controls gives 22
        // compared plus one count difference.
        const std::size_t common = std::min(a.Controls.size(), b.Controls.size());
        for (std::size_t i = 0; i < common; ++i)
            if (!Same(a.Controls[i], b.Controls[i]))
                report("control " + std::to_string(i + 1), a.Controls[i], b.Controls[i]);
        if (a.Controls.size() != b.Controls.size()) {
            std::printf("differs: %zu controls against %zu\n", a.Controls.size(), b.Controls.size());
            ++differences;
        }
        std::printf("layout check: %zu controls compared, %d differences\n", common, differences);
        // True only when the main windows, every compared pair and the control counts all match.
        return differences == 0;
    } catch (const std::exception& error) {
        std::printf("layout check failed: %s\n", error.what());
        return false;
    }
}

}  // namespace bench
