// Where descriptions come from. A source reads them in batches of rows, each
// row one description, its text in one column and whatever else it carries
// (keys, variables) in others, and names each as messages, the preview and
// the --problems table do. The run takes the batches through the core and
// into the outputs the same way for every source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/args/cli_args.h"
#include "cli/args/variable_entries.h"
#include "cli/decoding/output_encoding.h"
#include "cli/output/result_output.h"
#include "cli/table/row_block.h"
#include "cli/table/table_writer.h"
#include "descr/row_generator.h"

namespace cli {

class TDescriptionSource {
public:
    virtual ~TDescriptionSource() = default;

    // The rows' layout: the column of the description's text and how many
    // columns a row has.
    virtual std::size_t TextColumn() const = 0;
    virtual std::size_t ColumnCount() const = 0;
    // With levels, the column of the learn tooltip's own text, if any.
    virtual std::optional<std::size_t> LearnColumn() const { return std::nullopt; }
    // The variables of every row, in the order they are applied: the
    // command line's entries, then whatever the rows give.
    virtual std::vector<descr::TRowVariable> Variables(const TCollectedEntries& entries) const = 0;

    // Whether a row's text is taken whole, its line breaks kept, rather than
    // as typed lines to be joined.
    virtual bool WholeText() const { return false; }

    // Fills `rows` with the next batch; false at the end.
    virtual bool Read(TRowBlock& rows) = 0;
    // How many of the batch's rows are well-formed text: all of them, or
    // those before the first faulty cell, which sets `fatal` (the run ends
    // with it once the rows before are written).
    virtual std::size_t CheckText(const TRowBlock& rows, std::string& /*fatal*/) const { return rows.RowCount(); }
    // Why the row fails before it is generated; empty when it passes.
    virtual std::string RowFailure(const TRowBlock&, std::size_t) const { return {}; }
    // Whether a failed description ends the run with nothing written, as it
    // does for one description alone; else the row fails and the rest go on.
    virtual bool FailsWhole() const { return false; }
    // Whether it gives many descriptions: the work is spread over the cores,
    // progress is shown and the counts are given per row.
    virtual bool Many() const { return true; }

    // The description as messages and the preview name it ("строка 7
    // «fireball»"); empty for one description alone.
    virtual std::string Label(const TRowBlock&, std::size_t) const { return {}; }
    // Its row and keys, as the --problems table gives them.
    virtual std::optional<std::uint64_t> Number(const TRowBlock&, std::size_t) const { return std::nullopt; }
    virtual std::string Keys(const TRowBlock&, std::size_t) const { return {}; }

    // What the problems of the whole run are shown under on the preview page.
    virtual std::string_view RunLabel() const = 0;
    // Mistakes of the input itself that no description shows, told with the
    // problems of the whole run.
    virtual std::vector<descr::TDescrProblem> SourceProblems() const { return {}; }

    // How the --problems table is laid out, and whether the input came from
    // a spreadsheet, so that the outputs go back to one.
    virtual TTableWriter ProblemsWriter() const { return TTableWriter(';', "\n"); }
    virtual bool FromSpreadsheet() const { return false; }
    // The main output, which goes with the source: a line a result, a table
    // of the input's rows with their results.
    virtual std::unique_ptr<TResultOutput> ResultOutput(TOutputEncoding encoding) const = 0;

    // Every row is read: the input is closed before the outputs take its
    // place, so that -o may replace it, on Windows too.
    virtual void Close() {}
};

// The command line's entries as every row's variables, each with its origin:
// the variables of a source whose rows carry none of their own.
std::vector<descr::TRowVariable> EntryVariables(const TCollectedEntries& entries);

// The source the command line names: a table with --table, a map's string
// table with --wts, else one description from a file or standard input.
std::unique_ptr<TDescriptionSource> OpenDescriptionSource(const TCliArgs& args);
std::unique_ptr<TDescriptionSource> OpenSingleDescription(const TCliArgs& args);
std::unique_ptr<TDescriptionSource> OpenTableSource(const TCliArgs& args);
std::unique_ptr<TDescriptionSource> OpenMapStrings(const TCliArgs& args);

}  // namespace cli
