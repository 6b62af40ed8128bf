// A batch of rows: their checks, then their descriptions, in groups where
// they can be, else one by one.
#include "cli/row_generator.h"

#include <utility>

#include "cli/generation.h"
#include "cli/result_stats.h"
#include "cli/row_group.h"
#include "descr/apply_variables.h"
#include "descr/descr_lines.h"

namespace cli {

namespace {

constexpr descr::TNounForms kColumnNoun = {"столбец", "столбца", "столбцов"};

}  // namespace

TRowGenerator::TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns,
                             descr::TDescrOptions options, bool measureSaving)
    : commandLineList_(entries),
      columns_(columns),
      options_(options),
      measureSaving_(measureSaving),
      cutEntries_(columns.Variables.size()) {
    for (std::size_t i = 0; i < commandLineList_.Count(); ++i) {
        const std::string& entry = commandLineList_.Get(i);
        commandLine_.push_back(descr::SplitVariableEntry(entry));
        joinable_ = joinable_ && !HoldsRowSeparator(entry);
    }
    for (const std::size_t column : columns.Variables) {
        const std::string_view header = columns.Names[column];
        const std::size_t cut = header.find('=');
        TColumnVariable& variable = columnVariables_.emplace_back();
        variable.Column = column;
        variable.Name = header.substr(0, cut);
        if (cut != std::string_view::npos) variable.ValuePrefix.assign(header.substr(cut + 1)).push_back('=');
        joinable_ = joinable_ && !HoldsRowSeparator(header);
    }
}

const std::vector<TRowOutcome>& TRowGenerator::GenerateRows(const TRowBlock& block, std::size_t rowCount) {
    outcomes_.resize(rowCount);
    for (std::size_t row = 0; row < rowCount; ++row) {
        TRowOutcome& outcome = outcomes_[row];
        outcome.Result.clear();
        outcome.Problem = RowProblem(block, row);
        outcome.LookAlikeSaving = 0;
    }
    for (std::size_t first = 0; first < rowCount;) {
        const std::size_t end = joinable_ ? JoinGroup(block, first, rowCount) : rowCount;
        if (!joinable_ || !GenerateGroup(block, first, end)) GenerateAlone(block, first, end);
        first = end;
    }
    return outcomes_;
}

// A cell is a variable named by its column's header; an empty cell is no
// variable. A cell the window would refuse (a column with no name) and cells
// beyond the header's columns make the row fail, each named in the problem.
std::string TRowGenerator::RowProblem(const TRowBlock& block, std::size_t row) const {
    std::string problem;
    for (const std::size_t column : columns_.Variables) {
        const std::string_view value = block.Cell(row, column);
        if (value.empty()) continue;
        if (const auto refusal = descr::CheckVariable(columns_.Names[column], value)) {
            problem += (problem.empty() ? "" : "; ") + std::string("столбец ") + std::to_string(column + 1) + ": " +
                       std::string(*refusal);
        }
    }
    const std::size_t cells = block.CellCount(row);
    for (std::size_t column = columns_.Names.size(); column < cells; ++column) {
        if (!block.Cell(row, column).empty()) {
            problem += (problem.empty() ? "" : "; ") + std::string("лишняя непустая ячейка ") +
                       std::to_string(column + 1) + ": в заголовке всего " +
                       CountWith(columns_.Names.size(), kColumnNoun) + ".";
            break;
        }
    }
    return problem;
}

// Each row with the command line's entries and then its own, as the window
// would generate it.
void TRowGenerator::GenerateAlone(const TRowBlock& block, std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < end; ++row) {
        TRowOutcome& outcome = outcomes_[row];
        if (!outcome.Ok()) continue;
        descr::SplitDescrText(block.Cell(row, columns_.Text), lines_);
        std::string text = std::move(outcome.Result);
        text.clear();
        descr::AppendDescrLines(text, lines_, options_.ReplaceToN);
        entries_.assign(commandLine_.begin(), commandLine_.end());
        AddRowVariables(block, row);
        auto applied = descr::ApplyVariables(std::move(text), entries_);
        if (applied.Ok()) {
            FinishRow(outcome, applied.Text);
        } else {
            outcome.Result.clear();
            outcome.Problem = applied.Error;
        }
    }
}

void TRowGenerator::AddRowVariables(const TRowBlock& block, std::size_t row) {
    for (std::size_t i = 0; i < columnVariables_.size(); ++i) {
        const TColumnVariable& variable = columnVariables_[i];
        const std::string_view cell = block.Cell(row, variable.Column);
        if (cell.empty()) continue;
        if (variable.ValuePrefix.empty()) {
            entries_.push_back({variable.Name, cell});
        } else {
            cutEntries_[i].assign(variable.ValuePrefix).append(cell);
            entries_.push_back({variable.Name, cutEntries_[i]});
        }
    }
}

void TRowGenerator::FinishRow(TRowOutcome& outcome, std::string& text) const {
    outcome.LookAlikeSaving = SwapLookAlikes(text, options_.ExtendDescr, measureSaving_);
    outcome.Result = std::move(text);
}

}  // namespace cli
