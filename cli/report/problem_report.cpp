// The kinds' words, the --problems table and the mistakes gathered over rows.
#include "cli/report/problem_report.h"

#include "cli/report/message_lines.h"
#include "cli/report/wording.h"

namespace cli {

namespace {

constexpr descr::TNounForms kRowNoun = {"строка", "строки", "строк"};

}  // namespace

TProblemRecord ProblemRecord(std::optional<std::uint64_t> row, std::string keys,
                             std::optional<TResultLevel> level, const descr::TDescrProblem& problem) {
    std::optional<std::string> levelCell;
    if (level) levelCell = LevelCell(*level);
    return {row, std::move(keys), std::move(levelCell), problem.Kind, problem.Text};
}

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
        case K::RepeatedString:
            return "repeated-string";
    }
    return "other";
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

TProblemGroups::TGroup& TProblemGroups::Find(descr::TProblemKind kind, std::string_view key) {
    const auto [found, added] = index_.try_emplace(std::string(key), groups_.size());
    if (added) groups_.push_back({kind, std::string(key), {}, 0, {}, {}});
    return groups_[found->second];
}

void TProblemGroups::Add(const descr::TDescrProblem& problem, std::string_view label,
                         std::optional<TResultLevel> level) {
    Add(Find(problem.Kind, std::to_string(static_cast<int>(problem.Kind)) + "\n" + problem.Subject),
        problem, label, level);
}

void TProblemGroups::AddOwnText(const descr::TDescrProblem& problem, std::string_view label,
                                std::optional<TResultLevel> level) {
    const std::string key = std::to_string(static_cast<int>(problem.Kind)) + "\t" + std::string(label) + "\t" +
                            problem.Text;
    Add(Find(problem.Kind, key), problem, label, level);
}

void TProblemGroups::Add(TGroup& group, const descr::TDescrProblem& problem, std::string_view label,
                         std::optional<TResultLevel> level) {
    // The same mistake at another level of the row added last is no new row.
    const bool sameRow = level && group.Rows > 0 && group.LastRow == label;
    if (!sameRow) {
        if (group.Rows == 0) group.Text = problem.Text;
        ++group.Rows;
        group.LastRow = label;
        if (group.Shown.size() < kRowsShown) group.Shown.push_back({std::string(label), {}});
    }
    if (level && !group.Shown.empty() && group.Shown.back().Label == label) group.Shown.back().Levels.push_back(*level);
}

void TProblemGroups::Merge(const TProblemGroups& later) {
    for (const TGroup& other : later.groups_) {
        TGroup& group = Find(other.Kind, other.Key);
        if (group.Rows == 0) group.Text = other.Text;
        group.Rows += other.Rows;
        group.LastRow = other.LastRow;
        for (const TShownRow& row : other.Shown) {
            if (group.Shown.size() < kRowsShown) group.Shown.push_back(row);
        }
    }
}

void TProblemGroups::Clear() {
    groups_.clear();
    index_.clear();
}

namespace {

std::string ShownRowWords(const std::string& label, const std::vector<TResultLevel>& levels) {
    if (levels.empty()) return label;
    return label.empty() ? LevelsWords(levels) : label + ", " + LevelsWords(levels);
}

}  // namespace

std::string TProblemGroups::Messages() const {
    std::string messages;
    for (const TGroup& group : groups_) {
        messages += kMessagePrefix;
        if (group.Rows == 1) {
            // One description alone, without levels, is named by nothing.
            const std::string words = ShownRowWords(group.Shown.front().Label, group.Shown.front().Levels);
            if (words.empty()) {
                messages += group.Text + "\n";
                continue;
            }
            messages += words;
        } else {
            messages += CountWith(group.Rows, kRowNoun) + " (";
            // Rows named with their levels hold commas of their own.
            const bool levels = !group.Shown.front().Levels.empty();
            for (std::size_t i = 0; i < group.Shown.size(); ++i) {
                if (i > 0) messages += levels ? "; " : ", ";
                messages += ShownRowWords(group.Shown[i].Label, group.Shown[i].Levels);
            }
            if (group.Rows > group.Shown.size()) messages += " и ещё " + Number(group.Rows - group.Shown.size());
            messages += ")";
        }
        messages += ": " + group.Text + "\n";
    }
    return messages;
}

}  // namespace cli
