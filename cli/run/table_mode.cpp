// A whole table: read in batches, generated on every core, written in order.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/output_target.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/progress.h"
#include "cli/run/level_batch.h"
#include "cli/run/ordered_pipeline.h"
#include "cli/run/run_modes.h"
#include "cli/run/table_batch.h"
#include "cli/table/table_reader.h"

namespace cli {

namespace {

// A batch is big enough that handing it between threads and setting the
// command line's entries up once for all its rows cost little, and small
// enough that its text, copied once for each entry that applies, stays in the
// processor's cache; all batches in flight take a few MiB.
constexpr std::size_t kBatchBytes = 128 * 1024;
constexpr std::size_t kBatchRows = 2048;
// Rows far bigger than a batch go through one at a time: while batches in
// flight hold this much text, the next is not read, so that a huge cell is
// held with its result and not beside the next huge cell as well.
constexpr std::size_t kBytesInFlight = 32 << 20;

// A table that came from a spreadsheet goes back to it: one saved with a
// byte-order mark, in Windows-1251 or in UTF-16 is written in UTF-8 with a
// mark, which the same spreadsheet reads back as UTF-8.
// The --problems table goes the same way, to be opened beside the output.
TOutputEncoding TableOutputEncoding(const TCliArgs& args, const TTextDecoder& text,
                                    const std::optional<std::string>& file) {
    const bool fromSpreadsheet = text.HadByteOrderMark() || text.Source() != TTextSource::Utf8;
    const bool toTerminal = (!file || *file == "-") && platform::IsTerminal(platform::TStream::Out);
    return ChooseOutputEncoding(args.OutputEncoding, fromSpreadsheet, toTerminal);
}

unsigned WorkerCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// With the check, once every row is done: the entries and columns whose
// names were in no row, as found by all the generators together.
// `alsoFound`: by worker, the names found where the generators do not look
// (learn texts of their own); empty, or shorter, where none.
std::vector<descr::TDescrProblem> UnusedVariables(const std::vector<descr::TRowGenerator>& generators,
                                                  const std::vector<std::vector<unsigned char>>& alsoFound) {
    std::vector<unsigned char> found(generators.front().VariablesFound().size(), 0);
    for (const auto& generator : generators) {
        const auto flags = generator.VariablesFound();
        for (std::size_t i = 0; i < found.size(); ++i) found[i] |= flags[i];
    }
    for (const auto& flags : alsoFound)
        for (std::size_t i = 0; i < found.size() && i < flags.size(); ++i) found[i] |= flags[i];
    return generators.front().UnusedVariables(found);
}

// The table being read. It is closed before the outputs take their places,
// so that -o may replace the table itself, on Windows too.
struct TTableInput {
    explicit TTableInput(const TCliArgs& args)
        : Bytes(OpenInput(*args.TableFile)),
          Text(*Bytes, args.Encoding, DisplayName(*args.TableFile)),
          Reader(Text, args.Separator) {}

    std::unique_ptr<TByteSource> Bytes;
    TTextDecoder Text;
    TTableReader Reader;
};

// With --levels: the level column's name, which no column of the table may
// have, and the learn tooltip's column.
TTableLevels TableLevels(const TCliArgs& args, const TTableColumns& columns) {
    TTableLevels levels{args.LevelColumn, args.Learn, std::nullopt, args.Options};
    const auto& names = columns.Names;
    const std::string another = ": столбцу уровня нужно другое имя (--level-column).";
    if (levels.Column == "result" || levels.Column == "bytes")
        throw TUsageError("столбец «" + levels.Column + "» программа добавляет сама" + another);
    if (std::find(names.begin(), names.end(), levels.Column) != names.end())
        throw TUsageError("столбец «" + levels.Column + "» уже есть в таблице" + another);
    if (args.LearnColumn) {
        const auto found = std::find(names.begin(), names.end(), *args.LearnColumn);
        if (found == names.end())
            throw TInputError("В таблице нет столбца «" + *args.LearnColumn + "» из --learn-column.");
        levels.LearnColumn = static_cast<std::size_t>(found - names.begin());
    }
    return levels;
}

// The column of the learn tooltip's text is no variable.
void DropLearnColumn(TTableColumns& columns, const TTableLevels& levels) {
    if (!levels.LearnColumn) return;
    std::erase(columns.Variables, *levels.LearnColumn);
}

}  // namespace

int RunTable(const TCliArgs& args, const TCollectedEntries& entries) {
    HintAtTypedInput(*args.TableFile, "таблица");
    auto input = std::make_unique<TTableInput>(args);
    TTableReader& reader = input->Reader;
    TTableColumns columns = LayOutColumns(reader.Header(), args.TextColumn, args.KeyColumns);
    std::optional<TTableLevels> levels;
    if (args.Levels) {
        levels = TableLevels(args, columns);
        DropLearnColumn(columns, *levels);
    }
    TTableSettings settings{std::move(columns),
                                  TTableWriter(reader.Separator(), reader.LineEnd()),
                                  &input->Text,
                                  TableOutputEncoding(args, input->Text, args.OutputFile),
                                  args.HtmlFile.has_value(),
                                  ReportSettings(args)};
    settings.Report.GroupMistakes = true;
    settings.Levels = levels ? &*levels : nullptr;
    std::optional<TProblemTable> problemTable;
    if (args.ProblemsFile) {
        problemTable.emplace(settings.Writer, TableOutputEncoding(args, input->Text, args.ProblemsFile),
                             levels.has_value());
        settings.Problems = &*problemTable;
    }

    const auto output = OpenOutput(args.OutputFile.value_or("-"));
    std::unique_ptr<TOutputTarget> preview;
    if (args.HtmlFile) preview = OpenOutput(*args.HtmlFile);
    const std::string header = TableHeader(settings);
    output->Write(OutputStart(settings.Encoding));
    output->Write(header);
    if (preview) preview->Write(PreviewPageStart(args.MaxBytes));
    std::unique_ptr<TOutputTarget> problemsOutput;
    if (problemTable) {
        problemsOutput = OpenOutput(*args.ProblemsFile);
        problemsOutput->Write(problemTable->Start());
    }

    const unsigned workers = WorkerCount();
    const std::vector<descr::TRowVariable> variables = TableVariables(entries.List, settings.Columns, entries.Origins);
    std::vector<descr::TRowGenerator> generators;
    // With --levels, each worker's rows at every level, which its generator generates.
    std::vector<std::unique_ptr<descr::TLevelRows>> levelRows;
    std::vector<std::vector<unsigned char>> learnFound(workers);
    const descr::TGenerationSettings generation{args.Options, args.Check, args.Stats};
    for (unsigned i = 0; i < workers; ++i) {
        if (!levels) {
            generators.emplace_back(variables, settings.Columns.Text, generation);
            continue;
        }
        levelRows.push_back(
            std::make_unique<descr::TLevelRows>(variables, settings.Columns.Names.size(), args.LevelSettings));
        generators.emplace_back(levelRows.back()->GeneratorVariables(), settings.Columns.Text, generation);
    }
    TProgress progress(platform::IsTerminal(platform::TStream::Err));
    TOutcomeReport report(settings.Report);

    TPipelineStages<TTableBatch> stages;
    stages.Read = [&](TTableBatch& batch) { return reader.ReadRows(batch.Rows, kBatchBytes, kBatchRows); };
    stages.Bytes = [](const TTableBatch& batch) { return batch.Rows.ByteSize(); };
    stages.Work = [&](TTableBatch& batch, unsigned worker) {
        if (levels)
            return ProcessLevelBatch(batch, generators[worker], *levelRows[worker], settings, learnFound[worker]);
        ProcessBatch(batch, generators[worker], settings);
    };
    stages.Write = [&](TTableBatch& batch) {
        WriteBatchTable(batch, settings, [&output](std::string_view piece) { output->Write(piece); });
        batch.LargeRows.clear();
        if (preview) preview->Write(batch.Preview);
        if (problemsOutput) problemsOutput->Write(batch.ProblemRows);
        progress.Message(batch.Report.TakeLines());
        report.Merge(batch.Report);
        progress.Advance(batch.Rows.RowCount());
        if (!batch.Fatal.empty()) throw TInputError(batch.Fatal);
    };
    try {
        RunOrderedPipeline(stages, workers, {2 * static_cast<std::size_t>(workers) + 2, kBytesInFlight});
    } catch (...) {
        // The mistakes of the rows done are told before what stopped the run.
        progress.Finish();
        platform::WriteStream(platform::TStream::Err, report.TakeGroupLines());
        throw;
    }
    progress.Finish();
    input.reset();  // settings.Text with it: no batch is left to check

    const std::vector<descr::TDescrProblem> unused =
        args.Check ? UnusedVariables(generators, learnFound) : std::vector<descr::TDescrProblem>{};
    std::string messages = report.TakeGroupLines();
    report.AddProblems({}, unused);
    platform::WriteStream(platform::TStream::Err, messages + report.TakeLines());
    if (preview) {
        std::string end;
        AppendPreviewTableProblems(end, unused);
        preview->Write(end + PreviewPageEnd());
        preview->Commit();
    }
    if (problemsOutput) {
        std::vector<TProblemRecord> records;
        for (const auto& problem : unused) records.push_back({std::nullopt, {}, std::nullopt, problem.Kind, problem.Text});
        problemsOutput->Write(problemTable->Rows(records));
        problemsOutput->Commit();
    }
    output->Commit();
    platform::WriteStream(platform::TStream::Err, report.StatsLines(true));
    return report.ExitStatus();
}

}  // namespace cli
