// Interruptions on Windows: a console control handler, which Windows runs in
// a thread of its own, removes the temporary files named in a table filled in
// beforehand and ends the process. The files are opened shared for deletion,
// so that they can be removed while the writer still holds them.
#include <windows.h>

#include <string_view>

#include "cli/platform/interrupts.h"
#include "cli/platform/temporary_table.h"
#include "cli/platform/win32_edge.h"
#include "cli/report/message_lines.h"
#include "descr/shared/utf16.h"

namespace cli::platform {

namespace {

TTemporaryTable<wchar_t, 32768> g_temporaries;  // the longest path Windows takes

struct TEventWords {
    DWORD Event;
    UINT Status;
    std::string_view Message;
};

// Ctrl+Break interrupts as Ctrl+C does; a closed console is a hang-up.
constexpr TFixedMessageLine kInterrupted("работа прервана (Ctrl+C).");
constexpr TFixedMessageLine kBroken("работа прервана (Ctrl+Break).");
constexpr TFixedMessageLine kClosed("работа прервана: окно консоли закрыто.");

constexpr TEventWords kEvents[] = {
    {CTRL_C_EVENT, 130, kInterrupted.View()},
    {CTRL_BREAK_EVENT, 130, kBroken.View()},
    {CTRL_CLOSE_EVENT, 129, kClosed.View()},
};

void SayOnStandardError(std::string_view message) {
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::u16string wide = descr::Utf16FromUtf8(message);
        WriteConsoleW(handle, L"\n", 1, &written, nullptr);
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(handle, message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
    }
}

BOOL WINAPI OnConsoleEvent(DWORD event) {
    for (const TEventWords& words : kEvents) {
        if (words.Event != event) continue;
        g_temporaries.ForEach([](const wchar_t* path) { DeleteFileW(path); });
        SayOnStandardError(words.Message);
        // Not ExitProcess: the other threads may hold the C library's locks
        // that its clean-up would wait for.
        TerminateProcess(GetCurrentProcess(), words.Status);
    }
    return FALSE;
}

}  // namespace

void InstallInterruptHandling() {
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

int RememberTemporaryFile(const std::string& path) {
    return g_temporaries.Remember(Wide(path));
}

void ForgetTemporaryFile(int slot) {
    g_temporaries.Forget(slot);
}

}  // namespace cli::platform
