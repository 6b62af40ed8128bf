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
    bool Fit = false;                     // --fit: the swap was made where a result was too long
};

// The report comes in sections, in this order in every mode: the failed
// descriptions, as they come; after the last description the check's
// problems, a mistake over many rows or levels told once, then the results
// over --max-bytes; then the counts.
class TOutcomeReport {
public:
    TOutcomeReport() = default;
    explicit TOutcomeReport(const TReportSettings& settings) : settings_(settings) {}

    // A description that gave no result, and why; `label` names it.
    void AddFailure(std::string_view label, std::string_view why);
    // The problems the check found in one description (`label` names it;
    // none for one description alone), each with its level in a run with
    // levels. A mistake with an entry or a column is gathered with the same
    // mistake in other rows; a mistake in the description's own text with
    // the same at its other levels.
    void AddProblems(std::string_view label, std::span<const TLevelProblem> problems);
    // Problems of the whole run, told after those of its descriptions.
    void AddRunProblems(std::span<const descr::TDescrProblem> problems);
    // A finished result: measured for --stats, and told when over --max-bytes.
    void AddResult(std::string_view label, std::string_view line, std::size_t lookAlikeSaving);

    // The failures gathered since the last call, taken away.
    std::string TakeFailureLines();
    // The problems and the results over the limit gathered so far, taken away.
    std::string TakeClosingLines();
    // Adds the counts, problems and results over the limit of a report of
    // later rows; its failures are taken apart.
    void Merge(const TOutcomeReport& later);

    // The --stats lines (empty without --stats): `many`, per row totals and
    // the biggest results; otherwise the one result.
    std::string StatsLines(bool many) const;
    // kExitInputError for a failed row, then with --strict kExitProblems for a
    // problem, then kExitOverLimit for a result over --max-bytes.
    int ExitStatus() const;
    std::uint64_t Failures() const { return stats_.Failures(); }

private:
    TReportSettings settings_;
    std::string failures_;
    TProblemGroups groups_;
    std::string runProblems_;
    std::string overLimit_;
    TResultStats stats_;  // failed rows and problems counted even without --stats
    std::size_t overLimitCount_ = 0;
};

}  // namespace cli
