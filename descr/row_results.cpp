// Rows to their results: straight through the row generator, or read as
// levels first, each level a row of its own, and the learn tooltip after.
#include "descr/row_results.h"

#include "descr/descr_lines.h"

namespace descr {

struct TRowResults::TImpl {
    TImpl(std::vector<TRowVariable> variables, std::size_t textColumn, std::size_t columnCount,
          TResultsSettings settings)
        : Settings(std::move(settings)),
          TextColumn(textColumn),
          Levels(Settings.Levels ? std::make_unique<TLevelRows>(std::move(variables), columnCount,
                                                                Settings.Levels->Series)
                                 : nullptr),
          Generator(Levels ? Levels->GeneratorVariables() : variables, textColumn, Unswapped(Settings)) {
        if (Settings.FitBytes && !Levels) Fitter = std::make_unique<TRowGenerator>(std::move(variables), textColumn, Swapped(Settings));
    }

    // With a limit to fit under, the rows are generated without the swap
    // first, and those over the limit again with it.
    static TGenerationSettings Unswapped(const TResultsSettings& settings) {
        TGenerationSettings generation = settings.Generation;
        if (settings.FitBytes) {
            generation.Options.ExtendDescr = false;
            generation.MeasureSaving = false;
        }
        return generation;
    }
    static TGenerationSettings Swapped(const TResultsSettings& settings) {
        TGenerationSettings generation = settings.Generation;
        generation.Options.ExtendDescr = true;
        generation.MeasureSaving = true;
        return generation;
    }

    void Generate(const TRowCells& rows);
    void Fit(const TRowCells& rows, std::vector<TDescrResult>& made);
    void MakeLearn(const TRowCells& rows, std::size_t row);
    // The generator's problems of the level row `levelRow`, copied to Problems.
    std::pair<std::size_t, std::size_t> TakeProblems(std::size_t levelRow);

    TResultsSettings Settings;
    std::size_t TextColumn;
    std::unique_ptr<TLevelRows> Levels;
    TRowGenerator Generator;
    std::unique_ptr<TRowGenerator> Fitter;  // with FitBytes: the rows over it, swapped
    std::vector<unsigned char> LearnFound;  // names found in learn texts of their own
    std::vector<unsigned char> Found;       // the generator's and the learn texts', merged

    // Of the last batch.
    std::size_t NextProblem = 0;  // the generator's next problem to take
    std::vector<TDescrProblem> Problems;
    std::vector<std::pair<std::size_t, std::size_t>> ProblemRanges;  // by result: first and end in Problems
    std::vector<TRowResult> Results;
    std::vector<std::size_t> ResultStart;  // by row, and one past the last
    std::vector<TDescrResult> Learn;       // by row that has a learn tooltip
    std::vector<std::string_view> Lines;
    std::vector<std::vector<TVariable>> LevelEntries;
    std::vector<std::string_view> LevelNames;
    std::vector<std::size_t> OverLimit;  // rows over FitBytes, by their place in the batch
};

// The rows of a batch that are generated again, by their place in it.
class TSomeRows final : public TRowCells {
public:
    TSomeRows(const TRowCells& rows, const std::vector<std::size_t>& some) : rows_(rows), some_(some) {}
    std::size_t RowCount() const override { return some_.size(); }
    std::string_view Cell(std::size_t row, std::size_t column) const override {
        return rows_.Cell(some_[row], column);
    }

private:
    const TRowCells& rows_;
    const std::vector<std::size_t>& some_;
};

// The rows over the limit, swapped: their results and problems take the
// place of the unswapped ones.
void TRowResults::TImpl::Fit(const TRowCells& rows, std::vector<TDescrResult>& made) {
    OverLimit.clear();
    for (std::size_t row = 0; row < made.size(); ++row)
        if (made[row].Ok() && made[row].Text.size() > *Settings.FitBytes) OverLimit.push_back(row);
    if (OverLimit.empty()) return;
    std::vector<TDescrResult>& fitted = Fitter->GenerateRows(TSomeRows(rows, OverLimit));
    const std::vector<TRowProblem>& found = Fitter->Problems();
    std::size_t next = 0;
    for (std::size_t i = 0; i < OverLimit.size(); ++i) {
        const std::size_t row = OverLimit[i];
        made[row] = std::move(fitted[i]);
        const std::size_t first = Problems.size();
        for (; next < found.size() && found[next].Row == i; ++next) Problems.push_back(found[next].Problem);
        ProblemRanges[row] = {first, Problems.size()};
    }
}

std::pair<std::size_t, std::size_t> TRowResults::TImpl::TakeProblems(std::size_t levelRow) {
    const std::vector<TRowProblem>& found = Generator.Problems();
    const std::size_t first = Problems.size();
    while (NextProblem < found.size() && found[NextProblem].Row < levelRow) ++NextProblem;
    for (; NextProblem < found.size() && found[NextProblem].Row == levelRow; ++NextProblem)
        Problems.push_back(found[NextProblem].Problem);
    return {first, Problems.size()};
}

void TRowResults::TImpl::MakeLearn(const TRowCells& rows, std::size_t row) {
    const std::size_t levelCount = Levels->Levels(row);
    if (LevelEntries.size() < levelCount) LevelEntries.resize(levelCount);
    for (std::size_t level = 0; level < levelCount; ++level) Levels->LevelEntries(row, level, LevelEntries[level]);
    Levels->LevelNames(row, LevelNames);
    SplitDescrText(rows.Cell(row, Settings.Levels->LearnColumn.value_or(TextColumn)), Lines);
    TCheckedDescription learn =
        GenerateLearn({Lines, std::span(LevelEntries).first(levelCount), LevelNames, Settings.Generation});
    const std::size_t first = Problems.size();
    for (TDescrProblem& problem : learn.Problems) Problems.push_back(std::move(problem));
    Learn.push_back(std::move(learn.Result));
    ProblemRanges.emplace_back(first, Problems.size());
    Results.push_back({TRowResult::kLearn, nullptr, {}});
}

void TRowResults::TImpl::Generate(const TRowCells& rows) {
    const std::size_t rowCount = rows.RowCount();
    NextProblem = 0;
    Problems.clear();
    ProblemRanges.clear();
    Results.clear();
    ResultStart.assign(1, 0);
    Learn.clear();
    Learn.reserve(rowCount);  // the results point into it
    if (!Levels) {
        std::vector<TDescrResult>& made = Generator.GenerateRows(rows);
        for (std::size_t row = 0; row < rowCount; ++row) {
            ProblemRanges.push_back(TakeProblems(row));
            Results.push_back({1, &made[row], {}});
            ResultStart.push_back(Results.size());
        }
        if (Fitter) Fit(rows, made);
    } else {
        const TRunLevels& levels = *Settings.Levels;
        if (Settings.Generation.Check && levels.Learn && levels.LearnColumn) {
            LearnFound.resize(Generator.VariablesFound().size());
            for (std::size_t row = 0; row < rowCount; ++row)
                Levels->MarkNamesIn(rows.Cell(row, *levels.LearnColumn), LearnFound);
        }
        Levels->Prepare(rows);
        std::vector<TDescrResult>& made = Generator.GenerateRows(*Levels);
        for (std::size_t row = 0; row < rowCount; ++row) {
            const std::size_t first = Levels->FirstLevel(row);
            for (std::size_t level = 0; level < Levels->Levels(row); ++level) {
                ProblemRanges.push_back(TakeProblems(first + level));
                Results.push_back({level + 1, &made[first + level], {}});
            }
            if (levels.Learn && Levels->Levels(row) > 0) MakeLearn(rows, row);
            ResultStart.push_back(Results.size());
        }
    }
    // Pointed into only now that neither moves any more.
    std::size_t learn = 0;
    for (std::size_t i = 0; i < Results.size(); ++i) {
        TRowResult& result = Results[i];
        if (result.Level == TRowResult::kLearn) result.Made = &Learn[learn++];
        const auto [first, end] = ProblemRanges[i];
        result.Problems = std::span<const TDescrProblem>(Problems).subspan(first, end - first);
    }
}

TRowResults::TRowResults(std::vector<TRowVariable> variables, std::size_t textColumn, std::size_t columnCount,
                         TResultsSettings settings)
    : impl_(std::make_unique<TImpl>(std::move(variables), textColumn, columnCount, std::move(settings))) {}
TRowResults::TRowResults(TRowResults&&) noexcept = default;
TRowResults& TRowResults::operator=(TRowResults&&) noexcept = default;
TRowResults::~TRowResults() = default;

void TRowResults::Generate(const TRowCells& rows) { impl_->Generate(rows); }

std::string_view TRowResults::Error(std::size_t row) const {
    return impl_->Levels ? std::string_view(impl_->Levels->Error(row)) : std::string_view();
}

std::span<TRowResult> TRowResults::Results(std::size_t row) {
    const auto& start = impl_->ResultStart;
    return std::span(impl_->Results).subspan(start[row], start[row + 1] - start[row]);
}

std::span<const unsigned char> TRowResults::VariablesFound() const {
    const auto generated = impl_->Generator.VariablesFound();
    std::vector<unsigned char>& found = impl_->Found;
    found.assign(generated.begin(), generated.end());
    // A row generated again found the same names the first time.
    for (std::size_t i = 0; i < found.size() && i < impl_->LearnFound.size(); ++i) found[i] |= impl_->LearnFound[i];
    return found;
}

std::vector<TDescrProblem> TRowResults::UnusedVariables(std::span<const unsigned char> found,
                                                        bool oneText) const {
    return impl_->Generator.UnusedVariables(found, oneText);
}

}  // namespace descr
