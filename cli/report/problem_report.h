// The check's problems as lorvane-cli reports them: on standard error, one
// line for each mistake however many rows it is in; in the --problems table,
// every problem of every row, one per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/decoding/output_encoding.h"
#include "cli/report/result_level.h"
#include "cli/table/table_writer.h"
#include "descr/description_check.h"

namespace cli {

// A problem and where it was found.
struct TProblemRecord {
    std::optional<std::uint64_t> Row;  // the table's row as a spreadsheet counts it; none for one description
    std::string Keys;                  // the row's key cells, " / " between them
    std::optional<std::string> Level;  // the level of a series, when the run has levels
    descr::TProblemKind Kind = descr::TProblemKind::BrokenColourTag;
    std::string Message;
};

// The record of one problem, made here alone: `row` and `keys` of the
// description it was found in (none for a problem of the whole run).
TProblemRecord ProblemRecord(std::optional<std::uint64_t> row, std::string keys,
                             std::optional<TResultLevel> level, const descr::TDescrProblem& problem);

// The kind as one short word that stays the same from release to release,
// for whoever filters the --problems table: "colour-tag", "cut-name".
std::string_view ProblemKindWord(descr::TProblemKind kind);

// The --problems table: the columns row, keys, level (only with levels),
// kind and message, in the output's separator, row ending and encoding.
class TProblemTable {
public:
    TProblemTable(TTableWriter writer, TOutputEncoding encoding, bool levels);

    // The byte-order mark the encoding asks for and the header row.
    std::string Start() const;
    // The records' rows, encoded; a character the encoding cannot hold is
    // written as "?", as in the output's other cells.
    std::string Rows(const std::vector<TProblemRecord>& records) const;

private:
    TTableWriter writer_;
    TOutputEncoding encoding_;
    bool levels_;
};

// The problems of a table's rows that are one mistake each, gathered in row
// order so that each is written once, after the rows: with the number of
// rows it is in and the first few of them, each with the levels it is at
// when the run has levels. A row's problems come in one after another.
class TProblemGroups {
public:
    static constexpr std::size_t kRowsShown = 3;

    // One row's problem; `label` names the row ("строка 7 «fireball»"), and
    // is empty for a single description; `level`, the result it is in.
    void Add(const descr::TDescrProblem& problem, std::string_view label,
             std::optional<TResultLevel> level = std::nullopt);
    // A problem with one description's own text, at one of its levels: the
    // same text at its other levels of the same row is the same mistake,
    // said once.
    void AddOwnText(const descr::TDescrProblem& problem, std::string_view label,
                    std::optional<TResultLevel> level = std::nullopt);
    // The groups of later rows (a later batch's) joined to these.
    void Merge(const TProblemGroups& later);
    bool Empty() const { return groups_.empty(); }
    void Clear();

    // One line for each mistake, each starting with the program's name:
    // "lorvane-cli: 1 000 строк (строка 2 «a», строка 3 «b», строка 4 «c» и
    // ещё 997): …"; "строка 2 «a», уровни 1, 2 и 3: …" with levels.
    std::string Messages() const;

private:
    struct TShownRow {
        std::string Label;
        std::vector<TResultLevel> Levels;
    };
    struct TGroup {
        descr::TProblemKind Kind;
        std::string Key;  // the kind, and the subject or the own text's words
        std::string Text;  // the first row's
        std::uint64_t Rows = 0;
        std::vector<TShownRow> Shown;  // the first kRowsShown rows
        std::string LastRow;           // the label of the row added last
    };
    TGroup& Find(descr::TProblemKind kind, std::string_view key);
    void Add(TGroup& group, const descr::TDescrProblem& problem, std::string_view label,
             std::optional<TResultLevel> level);

    std::vector<TGroup> groups_;  // in the order of their first rows
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace cli
