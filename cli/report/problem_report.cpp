// The kinds' words, the --problems table and the mistakes gathered over rows.
#include "cli/report/problem_report.h"

#include "cli/report/wording.h"

namespace cli {

namespace {

constexpr descr::TNounForms kRowNoun = {"строка", "строки", "строк"};

}  // namespace

std::string_view ProblemKindWord(descr::TProblemKind kind) {
    using K = descr::TProblemKind;
    switch (kind) {
        case K::BrokenColourTag:
            return "colour-tag";
        case K::CutEntry:
            return "cut-name";
        case K::NameLeftInResult:
            return "name-left";
        case K::UnusedEntry:
            return "unused-entry";
        case K::UnusedColumn:
            return "unused-column";
        case K::UnknownTag:
            return "unknown-tag";
        case K::EatenTag:
            return "eaten-tag";
        case K::NameInsideWord:
            return "inside-word";
        case K::RepeatedName:
            return "repeated-name";
    }
    return "other";
}

std::string_view ProblemSubject(const descr::TDescrProblem& problem) {
    return problem.Subject;
}

TProblemTable::TProblemTable(TTableWriter writer, TOutputEncoding encoding, bool levels)
    : writer_(std::move(writer)), encoding_(encoding), levels_(levels) {}

std::string TProblemTable::Start() const {
    std::string header;
    writer_.AppendCell(header, "row", true);
    writer_.AppendCell(header, "keys", false);
    if (levels_) writer_.AppendCell(header, "level", false);
    writer_.AppendCell(header, "kind", false);
    writer_.AppendCell(header, "message", false);
    writer_.EndRow(header);
    std::string start(OutputStart(encoding_));
    AppendEncoded(start, header, encoding_);
    return start;
}

std::string TProblemTable::Rows(const std::vector<TProblemRecord>& records) const {
    std::string rows;
    for (const TProblemRecord& record : records) {
        writer_.AppendCell(rows, record.Row ? std::to_string(*record.Row) : std::string(), true);
        writer_.AppendCell(rows, record.Keys, false);
        if (levels_) writer_.AppendCell(rows, record.Level.value_or(""), false);
        writer_.AppendCell(rows, ProblemKindWord(record.Kind), false);
        writer_.AppendCell(rows, record.Message, false);
        writer_.EndRow(rows);
    }
    if (encoding_ != TOutputEncoding::Cp1251 && encoding_ != TOutputEncoding::Utf16) return rows;
    std::string encoded;
    AppendEncoded(encoded, rows, encoding_);
    return encoded;
}

TProblemGroups::TGroup& TProblemGroups::Find(descr::TProblemKind kind, std::string_view subject) {
    std::string key = std::to_string(static_cast<int>(kind));
    key += '\n';
    key += subject;
    const auto [found, added] = index_.try_emplace(std::move(key), groups_.size());
    if (added) groups_.push_back({kind, std::string(subject), {}, 0, {}});
    return groups_[found->second];
}

void TProblemGroups::Add(const descr::TDescrProblem& problem, std::string_view label) {
    TGroup& group = Find(problem.Kind, ProblemSubject(problem));
    if (group.Rows == 0) group.Text = problem.Text;
    ++group.Rows;
    if (group.Labels.size() < kRowsShown) group.Labels.emplace_back(label);
}

void TProblemGroups::Merge(const TProblemGroups& later) {
    for (const TGroup& other : later.groups_) {
        TGroup& group = Find(other.Kind, other.Subject);
        if (group.Rows == 0) group.Text = other.Text;
        group.Rows += other.Rows;
        for (const std::string& label : other.Labels) {
            if (group.Labels.size() < kRowsShown) group.Labels.push_back(label);
        }
    }
}

void TProblemGroups::Clear() {
    groups_.clear();
    index_.clear();
}

std::string TProblemGroups::Messages() const {
    std::string messages;
    for (const TGroup& group : groups_) {
        messages += "lorvane-cli: ";
        if (group.Rows == 1) {
            messages += group.Labels.front();
        } else {
            messages += CountWith(group.Rows, kRowNoun) + " (";
            for (std::size_t i = 0; i < group.Labels.size(); ++i) {
                if (i > 0) messages += ", ";
                messages += group.Labels[i];
            }
            if (group.Rows > group.Labels.size()) messages += " и ещё " + Number(group.Rows - group.Labels.size());
            messages += ")";
        }
        messages += ": " + group.Text + "\n";
    }
    return messages;
}

}  // namespace cli
