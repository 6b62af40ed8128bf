// One run for every source: read in batches, generated on every core (or on
// this thread, for one description), written in order.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/output_target.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/progress.h"
#include "cli/run/description_batch.h"
#include "cli/run/ordered_pipeline.h"
#include "cli/run/run_modes.h"
#include "cli/source/description_source.h"

namespace cli {

namespace {

// Rows far bigger than a batch go through one at a time: while batches in
// flight hold this much text, the next is not read, so that a huge cell is
// held with its results and not beside the next huge cell as well.
constexpr std::size_t kBytesInFlight = 32 << 20;

// Fitting under a limit lists the results still over it, as --max-bytes does.
TReportSettings ReportSettings(const TCliArgs& args) {
    return {args.Stats,         args.MaxBytes ? args.MaxBytes : args.FitBytes,
            args.Strict,        args.Check,
            args.Options.ExtendDescr || args.FitBytes.has_value(), args.FitBytes.has_value()};
}

// A table that came from a spreadsheet goes back to it: one saved with a
// byte-order mark, in Windows-1251 or in UTF-16 is written in UTF-8 with a
// mark, which the same spreadsheet reads back as UTF-8. The --problems table
// goes the same way, to be opened beside the output.
TOutputEncoding OutputEncodingFor(const TCliArgs& args, const TDescriptionSource& source,
                                  const std::optional<std::string>& file) {
    const bool toTerminal = (!file || *file == "-") && platform::IsTerminal(platform::TStream::Out);
    return ChooseOutputEncoding(args.OutputEncoding, source.FromSpreadsheet(), toTerminal);
}

descr::TResultsSettings ResultsSettings(const TCliArgs& args, const TDescriptionSource& source) {
    descr::TResultsSettings settings{{args.Options, args.Check, args.Stats, source.WholeText()}, std::nullopt,
                                     args.FitBytes};
    if (args.Levels) settings.Levels = descr::TRunLevels{args.LevelSettings, args.Learn, source.LearnColumn()};
    return settings;
}

// With the check, once every row is done: the entries and columns whose
// names were in no row, as found by all the workers together.
std::vector<descr::TDescrProblem> UnusedVariables(const std::vector<descr::TRowResults>& workers, bool oneText) {
    std::vector<unsigned char> found(workers.front().VariablesFound().size(), 0);
    for (const auto& worker : workers) {
        const auto flags = worker.VariablesFound();
        for (std::size_t i = 0; i < found.size() && i < flags.size(); ++i) found[i] |= flags[i];
    }
    return workers.front().UnusedVariables(found, oneText);
}

// The outputs of a run: each opened before the first batch and written as
// the batches come, in their order.
struct TRunOutputs {
    std::unique_ptr<TOutputTarget> Main;
    std::unique_ptr<TOutputTarget> Preview;
    std::unique_ptr<TOutputTarget> Problems;
    bool Started = false;
};

}  // namespace

int RunDescriptions(const TCliArgs& args, const TCollectedEntries& entries) {
    std::unique_ptr<TDescriptionSource> source = OpenDescriptionSource(args);
    const std::unique_ptr<TResultOutput> output = source->ResultOutput(OutputEncodingFor(args, *source, args.OutputFile));
    std::optional<TProblemTable> problemTable;
    if (args.ProblemsFile)
        problemTable.emplace(source->ProblemsWriter(), OutputEncodingFor(args, *source, args.ProblemsFile), args.Levels);
    const TBatchSettings settings{source.get(), output.get(), args.Levels, args.HtmlFile.has_value(),
                                  ReportSettings(args), problemTable ? &*problemTable : nullptr};

    TRunOutputs outputs;
    const std::string start = output->Start();
    outputs.Main = OpenOutput(args.OutputFile.value_or("-"));
    if (args.HtmlFile) outputs.Preview = OpenOutput(*args.HtmlFile);
    if (problemTable) outputs.Problems = OpenOutput(*args.ProblemsFile);
    // A source that fails whole writes nothing before its one batch is made.
    const auto startOutputs = [&] {
        if (outputs.Started) return;
        outputs.Started = true;
        outputs.Main->Write(start);
        if (outputs.Preview) outputs.Preview->Write(PreviewPageStart(args.MaxBytes));
        if (outputs.Problems) outputs.Problems->Write(problemTable->Start());
    };
    if (!source->FailsWhole()) startOutputs();

    const unsigned workers = source->Many() ? std::max(1u, std::thread::hardware_concurrency()) : 1;
    const std::vector<descr::TRowVariable> variables = source->Variables(entries);
    std::vector<descr::TRowResults> results;
    for (unsigned i = 0; i < workers; ++i)
        results.emplace_back(variables, source->TextColumn(), source->ColumnCount(), ResultsSettings(args, *source));
    TProgress progress(source->Many() && platform::IsTerminal(platform::TStream::Err));
    TOutcomeReport report(settings.Report);

    TPipelineStages<TDescriptionBatch> stages;
    stages.Read = [&](TDescriptionBatch& batch) { return source->Read(batch.Rows); };
    stages.Bytes = [](const TDescriptionBatch& batch) { return batch.Rows.ByteSize(); };
    stages.Work = [&](TDescriptionBatch& batch, unsigned worker) { WorkBatch(batch, results[worker], settings); };
    stages.Write = [&](TDescriptionBatch& batch) {
        startOutputs();
        WriteBatchOutput(batch, settings, [&outputs](std::string_view piece) { outputs.Main->Write(piece); });
        batch.LargeRows.clear();
        if (outputs.Preview) outputs.Preview->Write(batch.Preview);
        if (outputs.Problems) outputs.Problems->Write(batch.ProblemRows);
        progress.Message(batch.Report.TakeFailureLines());
        report.Merge(batch.Report);
        progress.Advance(batch.Rows.RowCount());
        if (!batch.Fatal.empty()) throw TInputError(batch.Fatal);
    };
    try {
        if (workers == 1 && !source->Many()) {
            RunInOrder(stages);
        } else {
            RunOrderedPipeline(stages, workers, {2 * static_cast<std::size_t>(workers) + 2, kBytesInFlight});
        }
    } catch (...) {
        // What the rows done gave is told before what stopped the run.
        progress.Finish();
        platform::WriteStream(platform::TStream::Err, report.TakeClosingLines());
        throw;
    }
    progress.Finish();
    source->Close();
    startOutputs();

    std::vector<descr::TDescrProblem> runProblems;
    if (args.Check) {
        runProblems = source->SourceProblems();
        const std::vector<descr::TDescrProblem> unused = UnusedVariables(results, !source->Many());
        runProblems.insert(runProblems.end(), unused.begin(), unused.end());
    }
    report.AddRunProblems(runProblems);
    if (outputs.Preview) {
        std::string end;
        AppendPreviewRunProblems(end, source->RunLabel(), runProblems);
        outputs.Preview->Write(end + PreviewPageEnd());
        outputs.Preview->Commit();
    }
    if (outputs.Problems) {
        std::vector<TProblemRecord> records;
        for (const auto& problem : runProblems) records.push_back(ProblemRecord(std::nullopt, {}, std::nullopt, problem));
        outputs.Problems->Write(problemTable->Rows(records));
        outputs.Problems->Commit();
    }
    outputs.Main->Write(output->End());
    outputs.Main->Commit();
    platform::WriteStream(platform::TStream::Err,
                          report.TakeClosingLines() + report.StatsLines(source->Many() || args.Levels));
    return report.ExitStatus();
}

}  // namespace cli
