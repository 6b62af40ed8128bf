// The result box's hint, driven with real pointer and keyboard input: it
// comes after the system's hover time over a result, shows the line as the
// game draws it (its colours read back from the hint's pixels, its typed
// line breaks and control characters as the page draws them) and the
// problems below it, is scaled for the DPI, and goes when the pointer leaves,
// on a key and on a click.
#include <algorithm>
#include <string>
#include <vector>

#include "forms/win_text.h"
#include "ui/hint/markup_text.h"
#include "window_fixture.h"

using namespace uitest;

namespace {

struct TRgb {
    int R, G, B;
};

// The hint's pixels as it painted them.
class TPixels {
public:
    explicit TPixels(HWND hwnd) {
        RECT client{};
        GetClientRect(hwnd, &client);
        width_ = client.right;
        height_ = client.bottom;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC windowDc = GetDC(hwnd);
        HDC memory = CreateCompatibleDC(windowDc);
        HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, windowDc, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* words = static_cast<const DWORD*>(bits);
        pixels_.assign(words, words + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(hwnd, windowDc);
    }

    // Whether some pixel passes `test`, and the rows it spans.
    template <class TTest>
    int RowsWhere(TTest test) const {
        int first = -1, last = -1;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const DWORD p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                        static_cast<std::size_t>(x)];
                if (!test(TRgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                               static_cast<int>(p & 0xFF)}))
                    continue;
                if (first < 0) first = y;
                last = y;
            }
        }
        return first < 0 ? 0 : last - first + 1;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DWORD> pixels_;
};

bool Exactly(TRgb p, TRgb want) {
    return p.R == want.R && p.G == want.G && p.B == want.B;
}

// Anti-aliased text of a pure colour on the dark panel keeps its hue.
bool Reddish(TRgb p) {
    return p.R >= 150 && p.G <= 70 && p.B <= 70;
}
bool Greenish(TRgb p) {
    return p.G >= 150 && p.R <= 70 && p.B <= 70;
}
// The problems' pink (#ff9a9a): red well above green and blue, which stay
// well above the red run's.
bool Pinkish(TRgb p) {
    return p.R >= 180 && p.G >= 100 && p.B >= 100 && p.R - p.G >= 50 && p.R - p.B >= 50;
}

constexpr TRgb kPanel = {0x0B, 0x0D, 0x12};
constexpr TRgb kBorder = {0x8A, 0x7A, 0x4F};

UINT HoverTime() {
    UINT ms = 400;
    SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &ms, 0);
    return ms;
}

// Long enough for the slowest hover on a busy machine; a wait ends as soon
// as what it waits for happens.
DWORD HoverDeadline() {
    return HoverTime() * 10 + 3000;
}

std::string PointerText() {
    POINT at{};
    GetCursorPos(&at);
    HWND under = WindowFromPoint(at);
    wchar_t cls[64] = {};
    GetClassNameW(under, cls, 64);
    return "pointer at " + std::to_string(at.x) + "," + std::to_string(at.y) + " over " + forms::Utf8FromWide(cls);
}

std::string WithoutLineBreaks(std::string text) {
    std::erase(text, '\r');
    std::erase(text, '\n');
    return text;
}

}  // namespace

class MarkupHint : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Fully on the screen at either DPI, whatever the last test left.
        SetWindowPos(Form1->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PointerAway();
    }

    // The line and its problems, as the window generates them.
    descr::TCheckedDescription Generate(const std::string& text) {
        Form1->DescriptionText->SetText(text);
        EXPECT_TRUE(Act([] { ClickButton(*Form1->GenerateDescrBtn); }).empty());
        const std::vector<std::string_view> lines = {text};
        return descr::GenerateCheckedDescription(lines, descr::TVariableList(), {});
    }

    static bool Shown() { return Form1->DescrHint().Shown(); }
    static HWND Hint() { return Form1->DescrHint().Handle(); }
    // The line and the notes as the hint shows them, each line ended by CR LF.
    static std::string ShownText() {
        std::wstring text;
        hint::AppendShownPlainText(text, Form1->DescrHint().Panel().Line);
        hint::AppendShownPlainText(text, Form1->DescrHint().Panel().Notes);
        return forms::Utf8FromWide(text);
    }

    static POINT MemoPoint(int dx = 0) {
        RECT client{};
        GetClientRect(Form1->DescrMemo->Handle(), &client);
        return {client.right / 2 + dx, client.bottom / 2};
    }

    // Rests the pointer on the result box; the time the hint took to come.
    static ULONGLONG RestOnMemo(int dx = 0) {
        const ULONGLONG start = GetTickCount64();
        const HWND memo = Form1->DescrMemo->Handle();
        MovePointer(memo, MemoPoint(dx));
        // A busy Wine may put the pointer back more than once: it is moved
        // again until the hint came or the deadline passed.
        for (ULONGLONG now = start; !Shown() && now < start + HoverDeadline(); now = GetTickCount64()) {
            if (!PointerIsAt(memo, MemoPoint(dx))) MovePointer(memo, MemoPoint(dx));
            PumpUntil([&] { return Shown() || !PointerIsAt(memo, MemoPoint(dx)); },
                      static_cast<DWORD>(start + HoverDeadline() - now));
        }
        EXPECT_TRUE(Shown()) << "no hint over the result; " << PointerText();
        return GetTickCount64() - start;
    }

    // Onto the description box, away from the result box.
    static void PointerAway() {
        MovePointer(Form1->DescriptionText->Handle(), {5, 5});
        Pump();
    }

    // The pointer leaves the result box; whether the hint went.
    static bool LeaveMemo() {
        const HWND away = Form1->DescriptionText->Handle();
        const ULONGLONG start = GetTickCount64();
        PointerAway();
        for (ULONGLONG now = start; Shown() && now < start + HoverDeadline(); now = GetTickCount64()) {
            if (!PointerIsAt(away, {5, 5})) PointerAway();
            PumpUntil(
                [&] {
                    return !Shown() || !PointerIsAt(away, {5, 5});
                },
                static_cast<DWORD>(start + HoverDeadline() - now));
        }
        return !Shown();
    }
};

// What depends on the DPI runs again at 144 DPI.
class DpiMarkupHint : public MarkupHint {};

TEST_F(DpiMarkupHint, ShowsTheLineInItsColoursWithItsProblemsAndGoesWhenThePointerLeaves) {
    const std::string text = "|cFFFF0000Огненный шар|R наносит урон|n|cff00ff00Лечит|r союзников |cff12";
    const auto checked = Generate(text);
    ASSERT_EQ(checked.Problems.size(), 1u);
    const std::string caption = Form1->BoxTotalDescr->Text();
    EXPECT_TRUE(caption.starts_with("Готовое описание (109 байт, 73 символа, 1 замечание)")) << caption;

    const ULONGLONG took = RestOnMemo();
    ASSERT_TRUE(Shown());
    EXPECT_GE(took + 20, HoverTime()) << "the hint waits for the hover time";

    const std::string shown = WithoutLineBreaks(ShownText());
    EXPECT_NE(shown.find("Огненный шар наносит урон"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Лечит союзников |cff12"), std::string::npos) << "a broken tag shows as text: " << shown;
    EXPECT_NE(shown.find("\u2022 " + checked.Problems[0].Text), std::string::npos) << shown;

    // The page's panel, 560 pixels wide at 96 DPI, with its border, and the
    // runs in their own colours, in letters of the size made for the DPI.
    RECT place{};
    GetWindowRect(Hint(), &place);
    const int expectedWidth = Form1->Dpi() == 144 ? 840 : 560;
    EXPECT_EQ(place.right - place.left, expectedWidth);
    const TPixels pixels(Hint());
    EXPECT_GT(pixels.RowsWhere([](TRgb p) { return Exactly(p, kPanel); }), 0);
    EXPECT_GT(pixels.RowsWhere([](TRgb p) { return Exactly(p, kBorder); }), 0);
    const int minLetterRows = Form1->Dpi() == 144 ? 14 : 9;
    EXPECT_GE(pixels.RowsWhere(Reddish), minLetterRows) << "the red run, «Огненный шар»";
    EXPECT_GE(pixels.RowsWhere(Greenish), minLetterRows) << "the green run, «Лечит»";
    EXPECT_GE(pixels.RowsWhere(Pinkish), minLetterRows) << "the problem below the line";

    // Inside the work area, clear of the pointer.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Hint(), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(place.left, monitor.rcWork.left);
    EXPECT_LE(place.bottom, monitor.rcWork.bottom);
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_FALSE(PtInRect(&place, pointer));

    EXPECT_TRUE(LeaveMemo()) << "the hint stays after the pointer left; " << PointerText();
}

TEST_F(MarkupHint, AKeyOrAClickTakesItAway) {
    Generate("|cffffcc00Золото|r: 100");
    RestOnMemo();
    ASSERT_TRUE(Shown());
    TypeKey(VK_SHIFT);
    EXPECT_TRUE(PumpUntil([] { return !Shown(); }, HoverDeadline())) << "a key";

    RestOnMemo(10);  // the pointer rests again after a move
    ASSERT_TRUE(Shown());
    ClickWherePointerIs();
    EXPECT_TRUE(PumpUntil([] { return !Shown(); }, HoverDeadline())) << "a click";
}

// Line breaks and a tab typed into a variable's value reach the hint as the
// game draws them, as the preview page draws them too: each break breaks the
// line, the tab shows as its symbol.
TEST_F(MarkupHint, TypedBreaksBreakTheLineAndATabShowsAsItsSymbol) {
    Form1->ListBoxVariableList->AddItem("ЗНАЧ=a\tb\nc\r\nd\re");
    Generate("ЗНАЧ|nж");
    RestOnMemo();
    ASSERT_TRUE(Shown());
    const std::string shown = ShownText();
    EXPECT_EQ(shown, "a\u2409b\r\nc\r\nd\r\ne\r\nж\r\n");
}

// A line far longer than the screen shows what fits in the work area and
// ends with "…".
TEST_F(DpiMarkupHint, ALineLongerThanTheScreenIsCutWithAnEllipsis) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "|cff40ff40слово|r " + std::to_string(i) + " ";
    Generate(text);
    RestOnMemo();
    ASSERT_TRUE(Shown());
    const std::string shown = ShownText();
    EXPECT_TRUE(shown.starts_with("слово 0 слово 1 ")) << shown.substr(0, 40);
    EXPECT_TRUE(shown.ends_with("\u2026\r\n")) << shown.substr(shown.size() - 40);
    RECT place{};
    GetWindowRect(Hint(), &place);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Hint(), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(place.top, monitor.rcWork.top);
    EXPECT_LE(place.bottom, monitor.rcWork.bottom);
    EXPECT_GT(place.bottom - place.top, (monitor.rcWork.bottom - monitor.rcWork.top) / 2) << "it uses the room";
}

// While the box holds no result, at start and after a refused generation,
// the pointer resting on it brings no hint.
TEST_F(MarkupHint, NoResultNoHint) {
    MovePointer(Form1->DescrMemo->Handle(), MemoPoint());
    EXPECT_FALSE(PumpUntil(Shown, HoverTime() * 3)) << "at start";
    PointerAway();

    Generate("a");
    RestOnMemo();
    ASSERT_TRUE(LeaveMemo()) << PointerText();
    for (int i = 0; i < 40; ++i) Form1->ListBoxVariableList->AddItem("a=aa");
    ASSERT_EQ(Act([] { ClickButton(*Form1->GenerateDescrBtn); }).size(), 1u) << "the growth limit's message";
    MovePointer(Form1->DescrMemo->Handle(), MemoPoint(5));
    EXPECT_FALSE(PumpUntil(Shown, HoverTime() * 3)) << "after a refused generation";
}
