// A plain Win32 program with Lorvane's main window: the same window, menu
// and child controls (classes, styles, places, sizes, fonts, colours and
// glyphs), made straight from the table below, with no form description to
// read and nothing else to set up. The window timing driver measures
// lorvane.exe's start-up against it. With --empty it shows the bare window
// alone, the floor of what any program pays to show a window.
#include <windows.h>

#include <commctrl.h>
#include <uxtheme.h>
#include <vsstyle.h>

#include <cstring>
#include <cwchar>
#include <iterator>

namespace {

// Where a child's background colour comes from. Parent means it inherits from the nearest ancestor
// row that names its own, and from the form colour when none does.
enum class TBack { Parent, Window, MenuBar, AppWorkspace, BtnFace };

// One row of the window's table; each child control is made from one row.
struct TChild {
    int Parent;  // index in kChildren, or -1 for the main window
    const wchar_t* Class;
    const wchar_t* Text;
    DWORD Style;  // beside WS_CHILD | WS_VISIBLE
    DWORD ExStyle;
    int Left, Top, Width, Height;  // at 96 DPI, within the parent
    TBack Back;
    int FontHeight;  // pixels at 96 DPI
    // The bitmap resource drawn on an owner-drawn button, or null for any other control.
    const wchar_t* Glyph;
};

// With kParentEx, group boxes become containers that dialog navigation tabs into. Clipping keeps
// their own painting off their children.
constexpr DWORD kGroup = BS_GROUPBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kMemo = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kBitBtn = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kParentEx = WS_EX_CONTROLPARENT;
constexpr DWORD kSunken = WS_EX_CLIENTEDGE;
// List item height at 96 DPI, scaled when set.
constexpr int kListItemHeight = 13;

// In creation order, which is the tab order.
constexpr TChild kChildren[] = {
    {-1, L"BUTTON", L"Переменные", kGroup, kParentEx, 304, 8, 201, 297, TBack::Parent, 11, nullptr},       // 0
    {0, L"BUTTON", L"Создать переменную", kGroup, kParentEx, 8, 16, 185, 81, TBack::Parent, 11, nullptr},  // 1
    {1, L"EDIT", L"", kEdit, kSunken, 8, 16, 57, 21, TBack::Window, 11, nullptr},
    {1, L"BUTTON", L"Создать переменную", kBitBtn, 0, 8, 48, 169, 25, TBack::BtnFace, 11, L"GLYPH1"},
    {1, L"EDIT", L"", kEdit, kSunken, 88, 16, 89, 21, TBack::Window, 11, nullptr},
    {1, L"STATIC", L"=", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 72, 16, 9, 20, TBack::Parent, 16, nullptr},
    {0, L"BUTTON", L"Список переменных", kGroup, kParentEx, 8, 104, 185, 185, TBack::Parent, 11, nullptr},  // 6
    {6, L"LISTBOX", L"", kList, kSunken, 8, 16, 169, 97, TBack::Window, 11, nullptr},
    {6, L"BUTTON", L"Удалить переменную", kBitBtn | WS_DISABLED, 0, 8, 120, 169, 25, TBack::BtnFace, 11, L"GLYPH2"},
    {6, L"BUTTON", L"Очистить переменные", kBitBtn | WS_DISABLED, 0, 8, 152, 169, 25, TBack::BtnFace, 11, L"GLYPH3"},
    {-1, L"BUTTON", L"Создание описания", kGroup, kParentEx, 8, 8, 289, 297, TBack::Parent, 11, nullptr},  // 10
    {10, L"BUTTON", L"Введите описание", kGroup, kParentEx, 8, 16, 273, 137, TBack::Parent, 11, nullptr},  // 11
    {11, L"EDIT", L"", kMemo | ES_WANTRETURN, kSunken, 8, 16, 257, 113, TBack::MenuBar, 11, nullptr},
    {10, L"BUTTON", L"Опции описания", kGroup, kParentEx, 8, 160, 273, 73, TBack::Parent, 11, nullptr},  // 13
    {13, L"BUTTON", L"Заменять переводы строк тегом |n", kCheck, 0, 8, 16, 209, 17, TBack::Parent, 11, nullptr},
    {13, L"BUTTON", L"Максимально расширить длину описания", kCheck, 0, 8, 32, 241, 17, TBack::Parent, 11, nullptr},
    {13, L"BUTTON", L"Занести описание в буфер обмена", kCheck | WS_DISABLED, 0, 8, 48, 201, 17, TBack::Parent, 11,
     nullptr},
    {10, L"BUTTON", L"Генерация описания", kGroup, kParentEx, 8, 240, 273, 49, TBack::Parent, 11, nullptr},  // 17
    {17, L"BUTTON", L"Создать описание", kBitBtn, 0, 8, 16, 121, 25, TBack::BtnFace, 11, L"GLYPH4"},
    {17, L"BUTTON", L"Начать сначала", kBitBtn, 0, 144, 16, 121, 25, TBack::BtnFace, 11, L"GLYPH5"},
    {-1, L"BUTTON", L"Готовое описание", kGroup, kParentEx, 8, 312, 497, 129, TBack::Parent, 11, nullptr},  // 20
    {20, L"EDIT", L"", kMemo | ES_READONLY, kSunken, 8, 16, 481, 105, TBack::AppWorkspace, 11, nullptr},
};
constexpr int kChildCount = static_cast<int>(std::size(kChildren));

constexpr COLORREF kFormColor = RGB(192, 220, 192);
// Left, top, right, bottom at 96 DPI, giving a form 526 wide and 506 high before scaling.
constexpr RECT kFormBounds = {267, 209, 267 + 526, 209 + 506};

// Read from the screen at start-up. Every table number goes through Scale before use.
UINT g_dpi = 96;
// Parallel to kChildren. Each row's parent appears earlier in the table, so its handle already
// exists when the row is created.
HWND g_handles[kChildCount] = {};
// Set only for rows that name a Glyph.
HBITMAP g_glyphs[kChildCount] = {};
HFONT g_fonts[2] = {};  // 11 and 16 pixels
HBRUSH g_formBrush = nullptr;

// Converts a 96-DPI number to the screen's DPI; at 144 DPI, Scale(8) = MulDiv(8, 144, 96) = 12.
int Scale(int value) {
    return MulDiv(value, static_cast<int>(g_dpi), 96);
}

// Walks up Parent links while a row says Parent. For row 14 (a checkbox) it goes 14 → 13 → 10 → -1
// and ends at Parent, meaning the form colour.
TBack BackOf(int index) {
    while (index >= 0 && kChildren[index].Back == TBack::Parent) index = kChildren[index].Parent;
    return index < 0 ? TBack::Parent : kChildren[index].Back;  // Parent here: the form's own colour
}

// The table is indexed in the enum's order. Its 0 slot is never read, because Parent returns
// early. `color` is filled for SetBkColor along with the brush.
HBRUSH BrushOf(TBack back, COLORREF& color) {
    const int system[] = {0, COLOR_WINDOW, COLOR_MENUBAR, COLOR_APPWORKSPACE, COLOR_BTNFACE};
    if (back == TBack::Parent) {
        color = kFormColor;
        return g_formBrush;
    }
    color = GetSysColor(system[static_cast<int>(back)]);
    return GetSysColorBrush(system[static_cast<int>(back)]);
}

// Linear search over the table's handles; -1 for any window not made from it.
int IndexOf(HWND hwnd) {
    for (int i = 0; i < kChildCount; ++i)
        if (g_handles[i] == hwnd) return i;
    return -1;
}

// Draws the face, themed when a theme is active and classic otherwise, then centres the glyph, a
// gap and the caption together as one unit.
void DrawBitButton(const DRAWITEMSTRUCT& item, int index) {
    const bool pushed = item.itemState & ODS_SELECTED, disabled = item.itemState & ODS_DISABLED;
    RECT face = item.rcItem;
    HTHEME theme = IsAppThemed() ? OpenThemeData(item.hwndItem, L"BUTTON") : nullptr;
    if (theme) {
        // The parent's background is painted first so the themed button's corners show the group's
        // colour, not black.
        DrawThemeParentBackground(item.hwndItem, item.hDC, &face);
        DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON,
                            disabled ? PBS_DISABLED
                            : pushed ? PBS_PRESSED
                                     : PBS_NORMAL,
                            &face, nullptr);
        CloseThemeData(theme);
    } else {
        // The classic frame has no disabled state here; a disabled button shows it through the
        // glyph cell and grey text instead.
        DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    }
    const wchar_t* text = kChildren[index].Text;
    const int length = static_cast<int>(std::wcslen(text));
    HGDIOBJ oldFont = SelectObject(item.hDC, g_fonts[0]);
    SIZE extent{};
    GetTextExtentPoint32W(item.hDC, text, length, &extent);
    const int glyph = Scale(16), gap = Scale(4);
    // The left edge of the glyph and text together: on a face 169 wide with text 100 wide at 96
    // DPI, x = (169 − 16 − 4 − 100) / 2 = 24.
    const int x = (face.left + face.right - glyph - gap - extent.cx) / 2;
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ oldBitmap = SelectObject(source, g_glyphs[index]);
    // The bitmap holds two 16×16 cells side by side, normal at x 0 and disabled at x 16. Its pixel
    // at (0, 15) is the colour left transparent, and the cell is stretched to the scaled glyph
    // size.
    TransparentBlt(item.hDC, x, (face.top + face.bottom - glyph) / 2, glyph, glyph, source, disabled ? 16 : 0, 0, 16,
                   16, GetPixel(source, 0, 15));
    SelectObject(source, oldBitmap);
    DeleteDC(source);
    // The caption starts after the glyph and gap and is centred vertically on one line.
    RECT textRect{x + glyph + gap, face.top, face.right, face.bottom};
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextW(item.hDC, text, length, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(item.hDC, oldFont);
}

// What a parent answers for its children: their colours and the bitmap
// buttons' faces. Returns false for any other message.
bool AnswerChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // WM_DRAWITEM arrives only for owner-drawn children, which in the table are the bitmap
    // buttons.
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const int index = IndexOf(item.hwndItem);
        if (index < 0) return false;
        DrawBitButton(item, index);
        result = TRUE;
        return true;
    }
    // The WM_CTLCOLOR messages form one contiguous range from MSGBOX to STATIC, and each carries
    // the child's handle in lParam.
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC) return false;
    const int index = IndexOf(reinterpret_cast<HWND>(lParam));
    if (index < 0) return false;
    auto dc = reinterpret_cast<HDC>(wParam);
    COLORREF color = 0;
    // The brush returned is what the child paints its background with, taken from the row's
    // resolved background.
    result = reinterpret_cast<LRESULT>(BrushOf(BackOf(index), color));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, color);
    // Only rows whose own Back is Parent draw text transparently, so labels and checkboxes show
    // the ancestor's fill; other rows keep an opaque background in their own colour.
    if (kChildren[index].Back == TBack::Parent) SetBkMode(dc, TRANSPARENT);
    return true;
}

// Group boxes are parents here, and children send WM_DRAWITEM and WM_CTLCOLOR messages to their
// own parent, so each box answers them for its children. The subclass data is the row index.
LRESULT CALLBACK GroupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR index) {
    LRESULT result = 0;
    // The client area is filled with the group's resolved colour. WM_ERASEBKGND is then claimed as
    // done, while WM_PRINTCLIENT goes on to the default procedure, which draws the frame and
    // caption over the fill.
    if (message == WM_ERASEBKGND || message == WM_PRINTCLIENT) {
        RECT client;
        GetClientRect(hwnd, &client);
        COLORREF color = 0;
        FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(BackOf(static_cast<int>(index)), color));
        if (message == WM_ERASEBKGND) return 1;
    }
    if (AnswerChild(message, wParam, lParam, result)) return result;
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// Answers for the top-level children. WM_DESTROY posts the quit that ends the message loop.
LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (AnswerChild(message, wParam, lParam, result)) return result;
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Two greyed items and a help popup with one item; FormProc has no handler for their ids.
HMENU MakeMenu() {
    HMENU bar = CreateMenu();
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 4, L"О программе");
    AppendMenuW(bar, MF_STRING | MF_GRAYED, 1, L"Файл");
    AppendMenuW(bar, MF_STRING | MF_GRAYED, 2, L"Правка");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"Справка");
    return bar;
}

// Children get ids 100 + row. Each one gets a font, its glyph if it has one, and a fix-up
// according to its class.
void CreateChildren(HWND form) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (int i = 0; i < kChildCount; ++i) {
        const TChild& c = kChildren[i];
        HWND parent = c.Parent < 0 ? form : g_handles[c.Parent];
        HWND hwnd = CreateWindowExW(c.ExStyle, c.Class, c.Text, c.Style | WS_CHILD | WS_VISIBLE, Scale(c.Left),
                                    Scale(c.Top), Scale(c.Width), Scale(c.Height), parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), instance, nullptr);
        g_handles[i] = hwnd;
        // Only rows with height 16 (the "=" label) take the larger font; every other row takes the
        // 11-pixel one.
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(g_fonts[c.FontHeight == 16 ? 1 : 0]), FALSE);
        if (c.Glyph)
            g_glyphs[i] = static_cast<HBITMAP>(LoadImageW(instance, c.Glyph, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        // Only BUTTON rows styled as group boxes are subclassed.
        if ((c.Style & BS_TYPEMASK) == BS_GROUPBOX && c.Class[0] == L'B')
            SetWindowSubclass(hwnd, GroupProc, 1, static_cast<DWORD_PTR>(i));
        // A limit of 0 raises an edit's text limit to its maximum.
        if (c.Class[0] == L'E') SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
        // Two letters are checked to tell LISTBOX rows apart from other classes.
        if (c.Class[0] == L'L' && c.Class[1] == L'I')
            SendMessageW(hwnd, LB_SETITEMHEIGHT, 0, MAKELPARAM(Scale(kListItemHeight), 0));
    }
}

HFONT MakeFont(int height) {
    // A negative height asks for that character height in pixels rather than cell height.
    return CreateFontW(-Scale(height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

}  // namespace

// DPI is read before the fonts and windows are made, since Scale depends on it. The fonts exist
// before CreateChildren, which hands them out with WM_SETFONT.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // "--empty" is recognised anywhere in the command line.
    const bool empty = std::strstr(commandLine, "--empty") != nullptr;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HDC screen = GetDC(nullptr);
    g_dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    g_formBrush = CreateSolidBrush(kFormColor);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = FormProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    wc.hbrBackground = g_formBrush;
    wc.lpszClassName = L"ReferenceWindow";
    RegisterClassExW(&wc);

    g_fonts[0] = MakeFont(11);
    g_fonts[1] = MakeFont(16);
    const RECT& b = kFormBounds;
    HWND form = CreateWindowExW(0, wc.lpszClassName, L"Lorvane v1.00", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                Scale(b.left), Scale(b.top), Scale(b.right - b.left), Scale(b.bottom - b.top), nullptr,
                                empty ? nullptr : MakeMenu(), instance, nullptr);
    if (!form) return 1;
    if (!empty) CreateChildren(form);
    ShowWindow(form, SW_SHOW);
    SetForegroundWindow(form);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // IsDialogMessageW gives Tab and arrow-key movement among the children. Messages it
        // handles skip translation and dispatch.
        if (IsDialogMessageW(form, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
