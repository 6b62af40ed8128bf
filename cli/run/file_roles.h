// The files a command line names, compared before anything is read: an
// output may not be one of the inputs, nor the other output, whatever names
// the two go by. The one exception is -o over the table or description it is
// made from: it is written beside it and takes its place only once the input
// is read and closed.
#pragma once

#include "cli/args/cli_args.h"

namespace cli {

// Throws TUsageError naming both files and their options.
void CheckFileRoles(const TCliArgs& args);

}  // namespace cli
