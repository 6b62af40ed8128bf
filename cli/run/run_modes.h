// The program's two ways of running: one description, or a whole table.
// Each returns the exit status; failures that end the run are thrown.
#pragma once

#include <string_view>
#include <vector>

#include "cli/args/cli_args.h"
#include "cli/args/variable_entries.h"
#include "cli/report/outcome_report.h"
#include "cli/report/problem_report.h"

namespace cli {

// How the command line asks for the results to be told.
inline TReportSettings ReportSettings(const TCliArgs& args) {
    return {args.Stats, args.MaxBytes, args.Strict, args.Check, args.Options.ExtendDescr};
}

int RunSingle(const TCliArgs& args, const TCollectedEntries& entries);
// One description at every level, and its learn tooltip when asked for.
int RunSingleLevels(const TCliArgs& args, const TCollectedEntries& entries);
// Throws the message for a result the output's encoding cannot hold, naming
// the first character it cannot; `where` ("" or "уровень 2") says which result.
void CheckResultEncodable(std::string_view result, TOutputEncoding encoding, std::string_view where);
// The --problems table of one description, whole: at every level with `levels`.
void WriteDescriptionProblems(const TCliArgs& args, const std::vector<TProblemRecord>& records, bool levels);
int RunTable(const TCliArgs& args, const TCollectedEntries& entries);

}  // namespace cli
