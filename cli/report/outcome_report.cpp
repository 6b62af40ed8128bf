// The lines, counts and exit status of a run's results.
#include "cli/report/outcome_report.h"

#include "cli/cli_errors.h"
#include "cli/report/message_lines.h"

namespace cli {

namespace {

void AppendLine(std::string& lines, std::string_view label, std::string_view message) {
    lines.append(kMessagePrefix);
    if (!label.empty()) lines.append(label).append(": ");
    lines.append(message).append("\n");
}

}  // namespace

void TOutcomeReport::AddFailure(std::string_view label, std::string_view why) {
    stats_.AddFailure();
    AppendLine(failures_, label, why);
}

void TOutcomeReport::AddProblems(std::string_view label, std::span<const TLevelProblem> problems) {
    for (const TLevelProblem& problem : problems) {
        if (problem.Problem.Subject.empty()) {
            groups_.AddOwnText(problem.Problem, label, problem.Level);
        } else {
            groups_.Add(problem.Problem, label, problem.Level);
        }
    }
    stats_.AddProblems(problems.size());
}

void TOutcomeReport::AddRunProblems(std::span<const descr::TDescrProblem> problems) {
    for (const auto& problem : problems) AppendLine(runProblems_, {}, problem.Text);
    stats_.AddProblems(problems.size());
}

void TOutcomeReport::AddResult(std::string_view label, std::string_view line, std::size_t lookAlikeSaving) {
    if (settings_.Stats) stats_.Add(label, line, lookAlikeSaving);
    if (settings_.MaxBytes && line.size() > *settings_.MaxBytes) {
        ++overLimitCount_;
        AppendLine(overLimit_, {}, OverLimitMessage(label, line.size(), *settings_.MaxBytes));
    }
}

std::string TOutcomeReport::TakeFailureLines() {
    std::string taken;
    taken.swap(failures_);
    return taken;
}

std::string TOutcomeReport::TakeClosingLines() {
    std::string taken = groups_.Messages() + runProblems_ + overLimit_;
    groups_.Clear();
    runProblems_.clear();
    overLimit_.clear();
    return taken;
}

void TOutcomeReport::Merge(const TOutcomeReport& later) {
    groups_.Merge(later.groups_);
    runProblems_ += later.runProblems_;
    overLimit_ += later.overLimit_;
    stats_.Merge(later.stats_);
    overLimitCount_ += later.overLimitCount_;
}

std::string TOutcomeReport::StatsLines(bool many) const {
    return settings_.Stats ? stats_.Report(many, settings_.Swapped, settings_.Check, settings_.Fit) : std::string();
}

int TOutcomeReport::ExitStatus() const {
    if (stats_.Failures() > 0) return kExitInputError;
    if (settings_.Strict && stats_.Problems() > 0) return kExitProblems;
    return overLimitCount_ > 0 ? kExitOverLimit : kExitSuccess;
}

}  // namespace cli
