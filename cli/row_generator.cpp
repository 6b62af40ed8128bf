// A batch of rows: their variables and checks, the command line's entries
// applied to all of them at once, then each row's own.
#include "cli/row_generator.h"

#include <string_view>
#include <utility>

#include "cli/generation.h"
#include "cli/result_stats.h"
#include "descr/descr_lines.h"
#include "descr/variable_entry.h"

namespace cli {

namespace {

constexpr char kRowSeparator = '\xFF';  // never part of well-formed UTF-8

bool HasSeparator(std::string_view text) {
    return text.find(kRowSeparator) != std::string_view::npos;
}

}  // namespace

TRowGenerator::TRowGenerator(const descr::TVariableList& entries, const TTableColumns& columns,
                             descr::TDescrOptions options, bool measureSaving)
    : entries_(entries),
      commandLineCount_(entries.Count()),
      joinable_(entries.Count() > 0),
      columns_(columns),
      options_(options),
      measureSaving_(measureSaving) {
    for (std::size_t i = 0; i < entries.Count(); ++i) joinable_ = joinable_ && !HasSeparator(entries.Get(i));
}

std::vector<TRowOutcome> TRowGenerator::GenerateRows(const TRowBlock& block, std::size_t rowCount) {
    std::vector<TRowOutcome> outcomes(rowCount);
    std::vector<TRowWork> work(rowCount);
    bool joinable = joinable_;
    for (std::size_t row = 0; row < rowCount; ++row) {
        outcomes[row].Problem = RowVariables(block, row, work[row].Entries);
        if (!outcomes[row].Ok()) continue;
        const auto lines = descr::SplitDescrText(block.Cell(row, columns_.Text));
        work[row].Text = descr::GenerateDescription(lines, {}, {.ReplaceToN = options_.ReplaceToN}).Text;
        joinable = joinable && !HasSeparator(work[row].Text);
    }
    if (joinable && ApplyCommandLineEntriesTogether(work, outcomes)) {
        for (std::size_t row = 0; row < rowCount; ++row) {
            if (outcomes[row].Ok()) FinishRow(work[row], outcomes[row]);
        }
    } else {
        for (std::size_t row = 0; row < rowCount; ++row) {
            if (outcomes[row].Ok()) GenerateAlone(block, row, work[row], outcomes[row]);
        }
    }
    return outcomes;
}

// A cell is a variable named by its column's header; an empty cell is no
// variable. A cell the window would refuse (a column with no name) and cells
// beyond the header's columns make the row fail, each named in the problem.
std::string TRowGenerator::RowVariables(const TRowBlock& block, std::size_t row,
                                        std::vector<std::string>& entries) const {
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
        std::string& entry = entries.emplace_back();
        entry.reserve(name.size() + 1 + value.size());
        entry.append(name).append(1, '=').append(value);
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

// False when the joined text meets the growth limit (a single row might
// not) or does not come back in as many parts as it went in.
bool TRowGenerator::ApplyCommandLineEntriesTogether(std::vector<TRowWork>& work,
                                                    const std::vector<TRowOutcome>& outcomes) const {
    std::string joined;
    for (std::size_t row = 0; row < work.size(); ++row) {
        if (!outcomes[row].Ok()) continue;
        joined.append(work[row].Text).push_back(kRowSeparator);
    }
    const std::string_view line = joined;
    const auto applied = descr::GenerateDescription({&line, 1}, entries_, {});
    if (!applied.Ok()) return false;
    std::string_view rest = applied.Text;
    for (std::size_t row = 0; row < work.size(); ++row) {
        if (!outcomes[row].Ok()) continue;
        const std::size_t end = rest.find(kRowSeparator);
        if (end == std::string_view::npos) return false;
        work[row].Text.assign(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return rest.empty();
}

void TRowGenerator::FinishRow(TRowWork& work, TRowOutcome& outcome) const {
    const descr::TVariableList rowEntries(std::move(work.Entries));
    const std::string_view line = work.Text;
    TGenerated generated =
        GenerateFromLines({&line, 1}, rowEntries, {.ExtendDescr = options_.ExtendDescr}, measureSaving_);
    if (generated.Result.Ok()) {
        outcome.Result = std::move(generated.Result.Text);
        outcome.LookAlikeSaving = generated.LookAlikeSaving;
    } else {
        outcome.Problem = generated.Result.Error;
    }
}

void TRowGenerator::GenerateAlone(const TRowBlock& block, std::size_t row, TRowWork& work, TRowOutcome& outcome) {
    for (auto& entry : work.Entries) entries_.Add(std::move(entry));
    auto generated = GenerateFromText(block.Cell(row, columns_.Text), entries_, options_, measureSaving_);
    while (entries_.Count() > commandLineCount_) entries_.Delete(entries_.Count() - 1);
    if (generated.Result.Ok()) {
        outcome.Result = std::move(generated.Result.Text);
        outcome.LookAlikeSaving = generated.LookAlikeSaving;
    } else {
        outcome.Problem = generated.Result.Error;
    }
}

}  // namespace cli
