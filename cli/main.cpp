// lorvane-cli: the description generator from the command line, for one
// description or a whole table. Messages go to standard error, each line
// starting with the program's name; the exit status says how the run ended.
#include <algorithm>
#include <new>
#include <string>

#include "cli/args/cli_args.h"
#include "cli/args/help_text.h"
#include "cli/args/variable_entries.h"
#include "cli/cli_errors.h"
#include "cli/platform/interrupts.h"
#include "cli/platform/platform.h"
#include "cli/report/message_lines.h"
#include "cli/run/file_roles.h"
#include "cli/run/run_modes.h"
#include "descr/shared/visible_text.h"

namespace {

// Each line of the message after the program's name; control characters in
// it (from the user's text) are shown as visible symbols.
void Complain(std::string_view message) {
    std::string lines;
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        lines += cli::MessageLine(descr::VisibleControls(message.substr(start, end - start)));
        start = end + 1;
    }
    cli::platform::WriteStream(cli::platform::TStream::Err, lines);
}

int Run(const std::vector<std::string>& arguments) {
    using namespace cli;
    const TCliArgs args = ParseCliArgs(arguments);
    if (args.Help) {
        platform::WriteStream(platform::TStream::Out, HelpText());
        return kExitSuccess;
    }
    if (args.Version) {
        platform::WriteStream(platform::TStream::Out, "lorvane-cli " LORVANE_VERSION "\n");
        return kExitSuccess;
    }
    CheckFileRoles(args);
    const TCollectedEntries entries = CollectEntries(args.Entries, args.Encoding);
    return RunDescriptions(args, entries);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cli;
    int status = kExitInputError;
    try {
        platform::PrepareStandardStreams();
        platform::InstallInterruptHandling();
        status = Run(platform::Utf8Arguments(argc, argv));
    } catch (const TUsageError& error) {
        Complain(error.Message());
        platform::WriteStream(platform::TStream::Err, UsageText());
        status = kExitUsage;
    } catch (const TCliError& error) {
        Complain(error.Message());
    } catch (const std::bad_alloc&) {
        Complain("не хватило памяти.");
    } catch (const std::exception& error) {
        Complain(std::string("непредвиденная ошибка: ") + error.what() + ".");
    }
    try {
        platform::FlushStream(platform::TStream::Out);
    } catch (const TCliError& error) {
        Complain(error.Message());
        status = kExitInputError;
    } catch (const std::exception& error) {
        Complain(error.what());
        status = kExitInputError;
    }
    return status;
}
