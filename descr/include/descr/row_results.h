// The one way from descriptions to their checked results: a batch of rows,
// each turned into its results, one for each of its levels (one in all in a
// run without level series) and, when asked for, its learn tooltip, each with
// what the check found in it. Every front end that generates more than the
// window's one description goes through here.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "descr/descr_result.h"
#include "descr/description_check.h"
#include "descr/generation.h"
#include "descr/level_rows.h"
#include "descr/row_generator.h"

namespace descr {

// A run with levels: how values read as series, and the learn tooltip.
struct TRunLevels {
    TLevelSettings Series;
    bool Learn = false;
    // The column holding the learn tooltip's own text; none: the row's text.
    std::optional<std::size_t> LearnColumn;
};

struct TResultsSettings {
    TGenerationSettings Generation;
    // None: every row has one result, as a run of one level with no series.
    std::optional<TRunLevels> Levels;
    // In a run without levels: the look-alike swap is made only in the
    // results longer than this many bytes (and the options' own swap is not),
    // each then exactly as the swap makes it everywhere, and its saving
    // measured.
    std::optional<std::size_t> FitBytes;
};

// One result of a row: a level's tooltip or the learn tooltip.
struct TRowResult {
    static constexpr std::size_t kLearn = 0;

    std::size_t Level = 1;  // from 1; kLearn for the learn tooltip
    TDescrResult* Made = nullptr;  // the caller may take its text away
    std::span<const TDescrProblem> Problems;  // none when it failed
};

// One per thread, like the row generator it holds: its buffers are kept from
// batch to batch.
class TRowResults {
public:
    // `variables` as the row generator takes them; `columnCount`: the number
    // of the rows' columns.
    TRowResults(std::vector<TRowVariable> variables, std::size_t textColumn, std::size_t columnCount,
                TResultsSettings settings);
    TRowResults(TRowResults&&) noexcept;
    TRowResults& operator=(TRowResults&&) noexcept;
    TRowResults(const TRowResults&) = delete;
    TRowResults& operator=(const TRowResults&) = delete;
    ~TRowResults();

    // Generates every row at every level; what follows is about these rows
    // until the next call. `rows` must outlive that.
    void Generate(const TRowCells& rows);
    // Why the row has no results (its series do not read); empty when it has.
    std::string_view Error(std::size_t row) const;
    // The row's results in order: its levels, then its learn tooltip.
    std::span<TRowResult> Results(std::size_t row);

    // With the check: by variable, whether its name was found in some row's
    // text or learn text, over every batch so far (to be merged over every
    // worker of a run).
    std::span<const unsigned char> VariablesFound() const;
    // With the check, once every row is done: a problem for each entry to be
    // reported unused and each column whose name was in no row (`found`:
    // VariablesFound of every worker, merged). `oneText`: the run had one
    // description alone, and the problems say so.
    std::vector<TDescrProblem> UnusedVariables(std::span<const unsigned char> found, bool oneText) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> impl_;
};

}  // namespace descr
