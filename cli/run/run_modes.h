// The program's two ways of running: one description, or a whole table.
// Each returns the exit status; failures that end the run are thrown.
#pragma once

#include "cli/args/cli_args.h"
#include "descr/variable_list.h"

namespace cli {

int RunSingle(const TCliArgs& args, const descr::TVariableList& entries);
int RunTable(const TCliArgs& args, const descr::TVariableList& entries);

}  // namespace cli
