// Generating a batch of descriptions and formatting what each gives: a
// failed row once, or each of its results with its problems.
#include "cli/run/description_batch.h"

#include "cli/cli_errors.h"
#include "cli/preview/preview_page.h"
#include "cli/report/result_level.h"

namespace cli {

namespace {

// The rows of a batch that are generated (`rows`, by their place in the
// batch), as the core reads them.
class TGeneratedRows final : public descr::TRowCells {
public:
    TGeneratedRows(const TRowBlock& block, const std::vector<std::size_t>& rows) : block_(block), rows_(rows) {}

    std::size_t RowCount() const override { return rows_.size(); }
    std::string_view Cell(std::size_t row, std::size_t column) const override {
        return block_.Cell(rows_[row], column);
    }

private:
    const TRowBlock& block_;
    const std::vector<std::size_t>& rows_;
};

// Formats the rows of one batch in order.
class TBatchFormatter {
public:
    TBatchFormatter(TDescriptionBatch& batch, const TBatchSettings& settings)
        : batch_(batch),
          settings_(settings),
          encoded_(settings.Output->Encoding() == TOutputEncoding::Cp1251 ||
                   settings.Output->Encoding() == TOutputEncoding::Utf16),
          gathered_(encoded_ ? batch.Utf8Output : batch.Output) {
        gathered_.clear();
    }

    // `cellsChecked`: whether the output's encoding was tried on the row's cells already.
    void Failed(std::size_t row, std::string why, bool cellsChecked = false);
    void Row(std::size_t row, std::span<descr::TRowResult> results);
    // The rows gathered since the last large one, encoded.
    void EncodeGathered();

private:
    std::string Label(std::size_t row, bool named) const {
        return named ? settings_.Source->Label(batch_.Rows, row) : std::string();
    }
    // The result's output row, gathered or kept as a large row; the text
    // written, which stays valid while the batch is formatted.
    std::string_view Emit(std::size_t row, std::string_view level, std::string& result, bool ok);
    std::optional<TResultLevel> Level(const descr::TRowResult& result) const {
        if (!settings_.Levels) return std::nullopt;
        return TResultLevel{result.Level};
    }

    TDescriptionBatch& batch_;
    const TBatchSettings& settings_;
    bool encoded_;
    std::string& gathered_;  // UTF-8 rows, or the output itself when it is UTF-8
};

void TBatchFormatter::EncodeGathered() {
    if (!encoded_) return;
    AppendEncoded(batch_.Output, batch_.Utf8Output, settings_.Output->Encoding());
    batch_.Utf8Output.clear();
}

std::string_view TBatchFormatter::Emit(std::size_t row, std::string_view level, std::string& result, bool ok) {
    const TResultOutput& output = *settings_.Output;
    if (output.RowBytes(batch_.Rows, row, result) < kLargeRowBytes) {
        output.WriteRow([this](std::string_view piece) { gathered_.append(piece); }, batch_.Rows, row, level, result,
                        ok);
        return result;
    }
    // Kept as it is for the writer, the result taken from the core, which
    // would reuse its place for the next batch.
    EncodeGathered();
    TLargeRow& large = batch_.LargeRows.emplace_back();
    large.OutputEnd = batch_.Output.size();
    large.Row = row;
    large.Level = level;
    large.Ok = ok;
    large.Result = std::move(result);
    return large.Result;
}

void TBatchFormatter::Failed(std::size_t row, std::string why, bool cellsChecked) {
    // Whatever the output's encoding cannot hold in the row's cells is said too.
    if (!cellsChecked) {
        const std::string unwritable = settings_.Output->WhyUnwritable(batch_.Rows, row, {}, settings_.Levels);
        if (!unwritable.empty()) why += "; " + unwritable;
    }
    if (settings_.Source->FailsWhole()) throw TInputError(why);
    const std::string label = Label(row, true);
    std::string none;
    Emit(row, "", none, false);
    batch_.Report.AddFailure(label, why);
    if (settings_.Preview) AppendPreviewItem(batch_.Preview, {label, "", why, {}}, settings_.Report.MaxBytes);
}

void TBatchFormatter::Row(std::size_t row, std::span<descr::TRowResult> results) {
    // The row is named only where something is said about it.
    bool named = settings_.Preview || settings_.Report.Stats || settings_.Report.MaxBytes;
    for (const descr::TRowResult& result : results) {
        if (!result.Made->Ok()) {
            const std::string level = settings_.Levels ? LevelWords({result.Level}) + ": " : std::string();
            return Failed(row, level + std::string(result.Made->Error));
        }
        named = named || !result.Problems.empty();
    }
    if (std::string why = settings_.Output->WhyUnwritable(batch_.Rows, row, results, settings_.Levels); !why.empty())
        return Failed(row, std::move(why), true);

    const std::string label = Label(row, named);
    const bool grouped = settings_.Preview && settings_.Levels;
    if (grouped) AppendPreviewLevelsStart(batch_.Preview, label);
    std::vector<TLevelProblem>& problems = batch_.RowProblems;
    problems.clear();
    for (descr::TRowResult& result : results) {
        const std::optional<TResultLevel> level = Level(result);
        const std::string_view text = Emit(row, level ? LevelCell(*level) : "", result.Made->Text, true);
        batch_.Report.AddResult(level ? LevelLabel(label, *level) : label, text, result.Made->LookAlikeSaving);
        for (const descr::TDescrProblem& problem : result.Problems) {
            problems.push_back({level, problem});
            if (settings_.Problems) {
                batch_.Records.push_back(ProblemRecord(settings_.Source->Number(batch_.Rows, row),
                                                       settings_.Source->Keys(batch_.Rows, row), level, problem));
            }
        }
        if (settings_.Preview) {
            AppendPreviewItem(batch_.Preview, {level ? LevelWords(*level) : label, text, "", result.Problems},
                              settings_.Report.MaxBytes);
        }
    }
    batch_.Report.AddProblems(label, problems);
    if (grouped) AppendPreviewLevelsEnd(batch_.Preview);
}

}  // namespace

void WorkBatch(TDescriptionBatch& batch, descr::TRowResults& results, const TBatchSettings& settings) {
    batch.Output.clear();
    batch.LargeRows.clear();
    batch.Preview.clear();
    batch.ProblemRows.clear();
    batch.Records.clear();
    batch.Report = TOutcomeReport(settings.Report);
    batch.Fatal.clear();
    const TRowBlock& rows = batch.Rows;
    const TDescriptionSource& source = *settings.Source;
    const std::size_t rowCount = source.CheckText(rows, batch.Fatal);

    batch.RowFailures.resize(rowCount);
    batch.Generated.clear();
    for (std::size_t row = 0; row < rowCount; ++row) {
        batch.RowFailures[row] = source.RowFailure(rows, row);
        if (batch.RowFailures[row].empty()) batch.Generated.push_back(row);
    }
    results.Generate(TGeneratedRows(rows, batch.Generated));

    TBatchFormatter formatter(batch, settings);
    for (std::size_t row = 0, generated = 0; row < rowCount; ++row) {
        if (!batch.RowFailures[row].empty()) {
            formatter.Failed(row, std::move(batch.RowFailures[row]));
            continue;
        }
        const std::string_view error = results.Error(generated);
        if (!error.empty()) {
            formatter.Failed(row, std::string(error));
        } else {
            formatter.Row(row, results.Results(generated));
        }
        ++generated;
    }
    formatter.EncodeGathered();
    if (settings.Problems) batch.ProblemRows = settings.Problems->Rows(batch.Records);
}

void WriteBatchOutput(const TDescriptionBatch& batch, const TBatchSettings& settings, const TWritePiece& write) {
    const std::string_view output = batch.Output;
    const TOutputEncoding encoding = settings.Output->Encoding();
    const TWritePiece writeEncoded = [&](std::string_view utf8) { WriteEncoded(write, utf8, encoding); };
    std::size_t from = 0;
    for (const TLargeRow& large : batch.LargeRows) {
        write(output.substr(from, large.OutputEnd - from));
        settings.Output->WriteRow(writeEncoded, batch.Rows, large.Row, large.Level, large.Result, large.Ok);
        from = large.OutputEnd;
    }
    write(output.substr(from));
}

}  // namespace cli
