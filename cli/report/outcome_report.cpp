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
    AppendLine(lines_, label, why);
}

void TOutcomeReport::AddProblems(std::string_view label, std::span<const descr::TDescrProblem> problems) {
    for (const auto& problem : problems) AppendLine(lines_, label, problem.Text);
    stats_.AddProblems(problems.size());
}

void TOutcomeReport::AddProblems(std::string_view label, std::span<const descr::TRowProblem> problems) {
    for (const auto& rowProblem : problems) {
        const descr::TDescrProblem& problem = rowProblem.Problem;
        if (settings_.GroupMistakes && !problem.Subject.empty())
            groups_.Add(problem, label);
        else
            AppendLine(lines_, label, problem.Text);
    }
    stats_.AddProblems(problems.size());
}

void TOutcomeReport::AddProblems(std::string_view label, std::span<const TLevelProblem> problems) {
    TProblemGroups ofDescription;
    for (const TLevelProblem& problem : problems) {
        if (problem.Problem.Subject.empty()) {
            ofDescription.AddOwnText(problem.Problem, label, problem.Level);
        } else {
            (settings_.GroupMistakes ? groups_ : ofDescription).Add(problem.Problem, label, problem.Level);
        }
    }
    lines_ += ofDescription.Messages();
    stats_.AddProblems(problems.size());
}

void TOutcomeReport::AddResult(std::string_view label, std::string_view line, std::size_t lookAlikeSaving) {
    if (settings_.Stats) stats_.Add(label, line, lookAlikeSaving);
    if (settings_.MaxBytes && line.size() > *settings_.MaxBytes) {
        ++overLimit_;
        AppendLine(lines_, {}, OverLimitMessage(label, line.size(), *settings_.MaxBytes));
    }
}

std::string TOutcomeReport::TakeLines() {
    std::string taken;
    taken.swap(lines_);
    return taken;
}

std::string TOutcomeReport::TakeGroupLines() {
    std::string taken = groups_.Messages();
    groups_.Clear();
    return taken;
}

void TOutcomeReport::Merge(const TOutcomeReport& later) {
    groups_.Merge(later.groups_);
    stats_.Merge(later.stats_);
    overLimit_ += later.overLimit_;
}

std::string TOutcomeReport::StatsLines(bool table) const {
    return settings_.Stats ? stats_.Report(table, settings_.Swapped, settings_.Check) : std::string();
}

int TOutcomeReport::ExitStatus() const {
    if (stats_.Failures() > 0) return kExitInputError;
    if (settings_.Strict && stats_.Problems() > 0) return kExitProblems;
    return overLimit_ > 0 ? kExitOverLimit : kExitSuccess;
}

}  // namespace cli
