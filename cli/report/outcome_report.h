// What the results of a run gave, told one way for one description and for a
// table: each failed row, each problem the check found and each result over
// --max-bytes as a line for standard error; the counts behind --stats; and
// the exit status. A table's batches each gather theirs on their worker, and
// the writer merges them in row order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/report/problem_report.h"
#include "cli/report/result_level.h"
#include "cli/report/result_stats.h"
#include "descr/description_check.h"
#include "descr/row_generator.h"

namespace cli {

struct TReportSettings {
    bool Stats = false;                   // --stats: every result is measured
    std::optional<std::size_t> MaxBytes;  // --max-bytes
    bool Strict = false;                  // --strict: problems end the run with kExitProblems
    bool Check = true;                    // the check ran, so its count is told
    bool Swapped = false;                 // -x: the saving was made, not only possible
    // A table's problems that are one mistake over many rows are gathered
    // and told once, after the rows (GroupLines), instead of once a row.
    bool GroupMistakes = false;
};

class TOutcomeReport {
public:
    TOutcomeReport() = default;
    explicit TOutcomeReport(const TReportSettings& settings) : settings_(settings) {}

    // A row that gave no result, and why; `label` names it.
    void AddFailure(std::string_view label, std::string_view why);
    // Problems the check found in a result (`label` names its row; none for
    // one description), or in the whole run (no label).
    void AddProblems(std::string_view label, std::span<const descr::TDescrProblem> problems);
    void AddProblems(std::string_view label, std::span<const descr::TRowProblem> problems);
    // All the problems of one description with levels, each with its level:
    // a mistake found at several levels is told once, naming them, and so is
    // a problem with the description's own text that reads the same at
    // several levels.
    void AddProblems(std::string_view label, std::span<const TLevelProblem> problems);
    // A finished result: measured for --stats, and told when over --max-bytes.
    void AddResult(std::string_view label, std::string_view line, std::size_t lookAlikeSaving);

    // The lines gathered since the last call, in order, taken away.
    std::string TakeLines();
    // One line for each mistake gathered over the rows, taken away.
    std::string TakeGroupLines();
    // Adds the counts and the gathered mistakes of a report of later rows;
    // its lines are taken apart.
    void Merge(const TOutcomeReport& later);

    // The --stats lines (empty without --stats): `table`, per row totals and
    // the biggest rows; otherwise the one result.
    std::string StatsLines(bool table) const;
    // kExitInputError for a failed row, then with --strict kExitProblems for a
    // problem, then kExitOverLimit for a result over --max-bytes.
    int ExitStatus() const;
    std::uint64_t Failures() const { return stats_.Failures(); }

private:
    TReportSettings settings_;
    std::string lines_;
    TProblemGroups groups_;
    TResultStats stats_;  // failed rows and problems counted even without --stats
    std::size_t overLimit_ = 0;
};

}  // namespace cli
