// Generating a batch of rows at every level, and formatting what it gives.
// A row fails whole, with one output row, when its series do not read or one
// of its results cannot be made or written.
#include "cli/run/level_batch.h"

#include <span>

#include "cli/preview/preview_page.h"
#include "cli/report/problem_report.h"
#include "cli/report/result_level.h"
#include "cli/table/row_checks.h"
#include "descr/descr_lines.h"
#include "descr/learn_tooltip.h"
#include "descr/shared/text_place.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

// One result of a row: a level's or the learn tooltip's.
struct TLevelOutcome {
    TResultLevel Level;
    const descr::TDescrResult* Result = nullptr;
    std::span<const descr::TRowProblem> Found;  // the level's, from the generator
    std::vector<descr::TDescrProblem> LearnFound;
};

// What the rows of a batch share while they are formatted.
class TLevelBatchWriter {
public:
    TLevelBatchWriter(TTableBatch& batch, descr::TLevelRows& levels, const TTableSettings& settings)
        : batch_(batch), levels_(levels), settings_(settings), levelSettings_(*settings.Levels) {}

    void Row(std::size_t row, std::optional<std::size_t> generated, std::vector<descr::TDescrResult>& results,
             std::span<const descr::TRowProblem> found);
    std::string& Table() { return table_; }

private:
    void Failed(std::size_t row, const std::string& label, std::string_view problem);
    descr::TDescrResult Learn(std::size_t row, std::size_t generated, std::vector<descr::TDescrProblem>& found);
    std::string WhyUnwritable(std::size_t row, std::span<const TLevelOutcome> outcomes) const;
    void Record(std::size_t row, const TLevelProblem& problem);
    void WriteRow(std::size_t row, std::string_view level, std::string_view result, bool ok);

    TTableBatch& batch_;
    descr::TLevelRows& levels_;
    const TTableSettings& settings_;
    const TTableLevels& levelSettings_;
    std::string table_;  // UTF-8
    std::vector<TLevelOutcome> outcomes_;
    std::vector<std::vector<descr::TVariable>> entries_;
    std::vector<std::string_view> names_;
    std::vector<std::string_view> lines_;
    descr::TDescrResult learn_;
    std::vector<TLevelProblem> rowProblems_;  // the row's problems at all its levels
};

// The --problems table has every problem of every level, with its level.
void TLevelBatchWriter::Record(std::size_t row, const TLevelProblem& problem) {
    if (settings_.Problems)
        batch_.Records.push_back({batch_.Rows.RowNumber(row), RowKeys(batch_.Rows, row, settings_.Columns),
                                  LevelCell(problem.Level), problem.Problem.Kind, problem.Problem.Text});
}

void TLevelBatchWriter::WriteRow(std::size_t row, std::string_view level, std::string_view result, bool ok) {
    const auto write = [this](std::string_view piece) { table_.append(piece); };
    bool first = true;
    for (const std::size_t column : settings_.Columns.Output) {
        settings_.Writer.WriteCell(write, batch_.Rows.Cell(row, column), first);
        first = false;
    }
    settings_.Writer.WriteCell(write, level, first);
    settings_.Writer.WriteCell(write, result, false);
    settings_.Writer.WriteCell(write, ok ? std::to_string(result.size()) : "", false);
    write(settings_.Writer.LineEnd());
}

void TLevelBatchWriter::Failed(std::size_t row, const std::string& label, std::string_view problem) {
    WriteRow(row, "", "", false);
    batch_.Report.AddFailure(label, problem);
    if (settings_.Preview) AppendPreviewItem(batch_.Preview, {label, "", problem, {}}, settings_.Report.MaxBytes);
}

descr::TDescrResult TLevelBatchWriter::Learn(std::size_t row, std::size_t generated,
                                             std::vector<descr::TDescrProblem>& found) {
    const std::size_t levelCount = levels_.Levels(generated);
    if (entries_.size() < levelCount) entries_.resize(levelCount);
    for (std::size_t level = 0; level < levelCount; ++level) levels_.LevelEntries(generated, level, entries_[level]);
    levels_.LevelNames(generated, names_);
    const std::size_t textColumn = levelSettings_.LearnColumn.value_or(settings_.Columns.Text);
    descr::SplitDescrText(batch_.Rows.Cell(row, textColumn), lines_);
    auto result = descr::GenerateLearnTooltip(lines_, std::span(entries_).first(levelCount), names_,
                                              levelSettings_.Options, settings_.Report.Stats);
    if (settings_.Report.Check && result.Ok()) descr::CheckColourTags(result.Text, found);
    return result;
}

// With an output encoding that lacks some characters: the first the row's
// cells or results hold, and where; empty when there is none.
std::string TLevelBatchWriter::WhyUnwritable(std::size_t row, std::span<const TLevelOutcome> outcomes) const {
    if (settings_.Encoding != TOutputEncoding::Cp1251) return {};
    const TTableColumns& columns = settings_.Columns;
    for (const std::size_t column : columns.Output) {
        if (const auto bad = FindUnencodable(batch_.Rows.Cell(row, column), settings_.Encoding)) {
            return descr::TMessagePlace().Column(column + 1, descr::VisibleControls(columns.Names[column])).Words() + ": " +
                   UnencodableMessage(bad->CodePoint);
        }
    }
    for (const TLevelOutcome& outcome : outcomes) {
        if (const auto bad = FindUnencodable(outcome.Result->Text, settings_.Encoding))
            return LevelWords(outcome.Level) + ", столбец «result»: " + UnencodableMessage(bad->CodePoint);
    }
    return {};
}

void TLevelBatchWriter::Row(std::size_t row, std::optional<std::size_t> generated,
                            std::vector<descr::TDescrResult>& results, std::span<const descr::TRowProblem> found) {
    if (!generated) return Failed(row, RowLabel(batch_.Rows, row, settings_.Columns), batch_.Problems[row]);
    if (levels_.Levels(*generated) == 0)
        return Failed(row, RowLabel(batch_.Rows, row, settings_.Columns), levels_.Error(*generated));

    outcomes_.clear();
    const std::size_t firstLevel = levels_.FirstLevel(*generated);
    for (std::size_t level = 0; level < levels_.Levels(*generated); ++level) {
        const std::size_t levelRow = firstLevel + level;
        std::size_t first = 0;
        while (first < found.size() && found[first].Row < levelRow) ++first;
        std::size_t end = first;
        while (end < found.size() && found[end].Row == levelRow) ++end;
        outcomes_.push_back({{level + 1}, &results[levelRow], found.subspan(first, end - first), {}});
    }
    if (levelSettings_.Learn) {
        TLevelOutcome learn{{0}, nullptr, {}, {}};
        learn_ = Learn(row, *generated, learn.LearnFound);
        learn.Result = &learn_;
        outcomes_.push_back(std::move(learn));
    }
    // The row is named only where something is said about it.
    bool named = settings_.Preview || settings_.Report.Stats || settings_.Report.MaxBytes;
    for (const TLevelOutcome& outcome : outcomes_)
        named = named || !outcome.Result->Ok() || !outcome.Found.empty() || !outcome.LearnFound.empty();
    const std::string label = named ? RowLabel(batch_.Rows, row, settings_.Columns) : std::string();
    for (const TLevelOutcome& outcome : outcomes_) {
        if (!outcome.Result->Ok())
            return Failed(row, label, LevelWords(outcome.Level) + ": " + std::string(outcome.Result->Error));
    }
    if (const std::string why = WhyUnwritable(row, outcomes_); !why.empty()) return Failed(row, label, why);

    if (settings_.Preview) AppendPreviewLevelsStart(batch_.Preview, label);
    rowProblems_.clear();
    std::vector<descr::TDescrProblem> shown;
    for (const TLevelOutcome& outcome : outcomes_) {
        const std::string_view result = outcome.Result->Text;
        WriteRow(row, LevelCell(outcome.Level), result, true);
        batch_.Report.AddResult(LevelLabel(label, outcome.Level), result, outcome.Result->LookAlikeSaving);
        // Each problem kept with its level, then worded with it.
        const std::size_t first = rowProblems_.size();
        for (const auto& problem : outcome.Found) rowProblems_.push_back({outcome.Level, problem.Problem});
        for (const auto& problem : outcome.LearnFound) rowProblems_.push_back({outcome.Level, problem});
        for (std::size_t i = first; i < rowProblems_.size(); ++i) Record(row, rowProblems_[i]);
        if (settings_.Preview) {
            shown.clear();
            for (std::size_t i = first; i < rowProblems_.size(); ++i) shown.push_back(rowProblems_[i].Problem);
            AppendPreviewItem(batch_.Preview, {LevelWords(outcome.Level), result, "", shown},
                              settings_.Report.MaxBytes);
        }
    }
    batch_.Report.AddProblems(label, rowProblems_);
    if (settings_.Preview) AppendPreviewLevelsEnd(batch_.Preview);
}

}  // namespace

void ProcessLevelBatch(TTableBatch& batch, descr::TRowGenerator& generator, descr::TLevelRows& levels,
                       const TTableSettings& settings, std::vector<unsigned char>& learnFound) {
    const std::size_t rowCount = StartBatch(batch, settings);
    batch.Problems.resize(rowCount);
    batch.Generated.clear();
    for (std::size_t row = 0; row < rowCount; ++row) {
        batch.Problems[row] = RowProblem(batch.Rows, row, settings.Columns);
        if (batch.Problems[row].empty()) batch.Generated.push_back(row);
    }
    if (settings.Report.Check && settings.Levels->LearnColumn) {
        learnFound.resize(generator.VariablesFound().size());
        for (const std::size_t row : batch.Generated)
            levels.MarkNamesIn(batch.Rows.Cell(row, *settings.Levels->LearnColumn), learnFound);
    }
    const TCheckedRows checked(batch.Rows, batch.Generated);
    levels.Prepare(checked);
    std::vector<descr::TDescrResult>& results = generator.GenerateRows(levels);
    const std::span<const descr::TRowProblem> found = generator.Problems();

    TLevelBatchWriter writer(batch, levels, settings);
    std::size_t foundFrom = 0;
    for (std::size_t row = 0, generated = 0; row < rowCount; ++row) {
        if (!batch.Problems[row].empty()) {
            writer.Row(row, std::nullopt, results, {});
            continue;
        }
        // The problems of this row's levels, which come in the order of the rows.
        const std::size_t end = levels.FirstLevel(generated) + levels.Levels(generated);
        std::size_t foundEnd = foundFrom;
        while (foundEnd < found.size() && found[foundEnd].Row < end) ++foundEnd;
        writer.Row(row, generated, results, found.subspan(foundFrom, foundEnd - foundFrom));
        foundFrom = foundEnd;
        ++generated;
    }
    if (settings.Encoding == TOutputEncoding::Cp1251 || settings.Encoding == TOutputEncoding::Utf16) {
        AppendEncoded(batch.Table, writer.Table(), settings.Encoding);
    } else {
        batch.Table = std::move(writer.Table());
    }
    if (settings.Problems) batch.ProblemRows = settings.Problems->Rows(batch.Records);
}

}  // namespace cli
