// A row's variables, its checks and its description.
#include "cli/row_generator.h"

#include "cli/generation.h"
#include "cli/result_stats.h"
#include "descr/variable_entry.h"

namespace cli {

TRowGenerator::TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns,
                             descr::TDescrOptions options, bool measureSaving)
    : variables_(entries),
      commandLineCount_(entries.Count()),
      columns_(columns),
      options_(options),
      measureSaving_(measureSaving) {}

TRowOutcome TRowGenerator::Generate(const TRowBlock& block, std::size_t row) {
    TRowOutcome outcome;
    outcome.Problem = AddRowVariables(block, row);
    if (outcome.Ok()) {
        auto generated = GenerateFromText(block.Cell(row, columns_.Text), variables_, options_, measureSaving_);
        if (generated.Result.Ok()) {
            outcome.Result = std::move(generated.Result.Text);
            outcome.LookAlikeSaving = generated.LookAlikeSaving;
        } else {
            outcome.Problem = generated.Result.Error;
        }
    }
    RemoveRowVariables();
    return outcome;
}

// A cell is a variable named by its column's header; an empty cell is no
// variable. A cell the window would refuse (a column with no name) and cells
// beyond the header's columns make the row fail, each named in the problem.
std::string TRowGenerator::AddRowVariables(const TRowBlock& block, std::size_t row) {
    std::string problem;
    for (const std::size_t column : columns_.Variables) {
        const std::string_view value = block.Cell(row, column);
        if (value.empty()) continue;
        const std::string& name = columns_.Names[column];
        if (const auto refusal = descr::CheckVariable(name, value)) {
            problem += (problem.empty() ? "" : "; ") + std::string("столбец ") + std::to_string(column + 1) + ": " +
                       std::string(*refusal);
            continue;
        }
        std::string entry;
        entry.reserve(name.size() + 1 + value.size());
        variables_.Add(entry.append(name).append(1, '=').append(value));
    }
    const std::size_t cells = block.CellCount(row);
    for (std::size_t column = columns_.Names.size(); column < cells; ++column) {
        if (!block.Cell(row, column).empty()) {
            problem += (problem.empty() ? "" : "; ") + std::string("лишняя непустая ячейка ") +
                       std::to_string(column + 1) + ": в заголовке всего " +
                       CountWith(columns_.Names.size(), "столбец", "столбца", "столбцов") + ".";
            break;
        }
    }
    return problem;
}

void TRowGenerator::RemoveRowVariables() {
    while (variables_.Count() > commandLineCount_) variables_.Delete(variables_.Count() - 1);
}

}  // namespace cli
