// The checks of a row's cells.
#include "cli/table/row_checks.h"

#include "cli/report/wording.h"
#include "descr/shared/text_place.h"
#include "descr/variable_entry.h"

namespace cli {

namespace {

constexpr descr::TNounForms kColumnNoun = {"столбец", "столбца", "столбцов"};

}  // namespace

std::string RowProblem(const TRowBlock& block, std::size_t row, const TTableColumns& columns) {
    std::string problem;
    for (const std::size_t column : columns.Variables) {
        const std::string_view value = block.Cell(row, column);
        if (value.empty()) continue;
        if (const auto refusal = descr::CheckVariable(columns.Names[column], value)) {
            problem += (problem.empty() ? "" : "; ") + descr::TMessagePlace().Column(column + 1).Words() + ": " +
                       std::string(*refusal);
        }
    }
    const std::size_t cells = block.CellCount(row);
    for (std::size_t column = columns.Names.size(); column < cells; ++column) {
        if (!block.Cell(row, column).empty()) {
            problem += (problem.empty() ? "" : "; ") + std::string("лишняя непустая ячейка ") +
                       Number(column + 1) + ": в заголовке всего " +
                       CountWith(columns.Names.size(), kColumnNoun) + ".";
            break;
        }
    }
    return problem;
}

}  // namespace cli
