// The one run: the descriptions of the source the command line names, each
// turned into its checked results by the core, and the results into the
// outputs. Returns the exit status; failures that end the run are thrown.
#pragma once

#include "cli/args/cli_args.h"
#include "cli/args/variable_entries.h"

namespace cli {

int RunDescriptions(const TCliArgs& args, const TCollectedEntries& entries);

}  // namespace cli
