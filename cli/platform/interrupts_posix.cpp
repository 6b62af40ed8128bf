// Interruptions on POSIX: signal handlers that do only what is safe in one
// (unlink, write, _exit), over a table of paths filled in beforehand.
#include <signal.h>
#include <unistd.h>

#include <string_view>

#include "cli/platform/interrupts.h"
#include "cli/platform/temporary_table.h"
#include "cli/report/message_lines.h"

namespace cli::platform {

namespace {

// Room for the longest path the system opens, and some.
TTemporaryTable<char, 4352> g_temporaries;
bool g_errorIsTerminal = false;

struct TSignalWords {
    int Signal;
    std::string_view Message;  // empty: ended quietly
};

constexpr TFixedMessageLine kInterrupted("работа прервана (Ctrl+C).");
constexpr TFixedMessageLine kTerminated("работа прервана сигналом SIGTERM.");
constexpr TFixedMessageLine kHungUp("работа прервана: терминал закрыт (SIGHUP).");

constexpr TSignalWords kSignals[] = {
    {SIGINT, kInterrupted.View()},
    {SIGTERM, kTerminated.View()},
    {SIGHUP, kHungUp.View()},
    // Whoever read standard output went away, as after "| head": nothing to say.
    {SIGPIPE, ""},
};

extern "C" void OnInterrupt(int signal) {
    g_temporaries.ForEach([](const char* path) { unlink(path); });
    for (const TSignalWords& words : kSignals) {
        if (words.Signal != signal || words.Message.empty()) continue;
        // On a terminal the message starts on a line of its own, after the
        // "^C" or the progress line.
        if (g_errorIsTerminal) (void)!write(STDERR_FILENO, "\n", 1);
        (void)!write(STDERR_FILENO, words.Message.data(), words.Message.size());
    }
    _exit(128 + signal);
}

}  // namespace

void InstallInterruptHandling() {
    g_errorIsTerminal = isatty(STDERR_FILENO) == 1;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigfillset(&action.sa_mask);  // a second signal waits until the first has ended the run
    for (const TSignalWords& words : kSignals) {
        struct sigaction before {};
        sigaction(words.Signal, nullptr, &before);
        // A signal ignored on purpose (nohup, a background job) stays ignored.
        if (before.sa_handler == SIG_IGN) continue;
        sigaction(words.Signal, &action, nullptr);
    }
    signal(SIGXFSZ, SIG_IGN);
}

int RememberTemporaryFile(const std::string& path) {
    return g_temporaries.Remember(path);
}

void ForgetTemporaryFile(int slot) {
    g_temporaries.Forget(slot);
}

}  // namespace cli::platform
