// A whole table: read in batches, generated on every core, written in order.
#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/progress.h"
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

// A table that came from a spreadsheet goes back to it: one saved with a
// byte-order mark, in Windows-1251 or in UTF-16 is written in UTF-8 with a
// mark, which the same spreadsheet reads back as UTF-8.
TOutputEncoding TableOutputEncoding(const TCliArgs& args, const TTextDecoder& text) {
    const bool fromSpreadsheet = text.HadByteOrderMark() || text.Source() != TTextSource::Utf8;
    const bool toTerminal = !args.OutputFile && platform::IsTerminal(platform::TStream::Out);
    return ChooseOutputEncoding(args.OutputEncoding, fromSpreadsheet, toTerminal);
}

unsigned WorkerCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int RunTable(const TCliArgs& args, const descr::TVariableList& entries) {
    HintAtTypedInput(*args.TableFile, "таблица");
    const auto input = OpenInput(*args.TableFile);
    TTextDecoder text(*input, args.Encoding, DisplayName(*args.TableFile));
    TTableReader reader(text, args.Separator);
    const TTableSettings settings{LayOutColumns(reader.Header(), args.TextColumn, args.KeyColumns),
                                  TTableWriter(reader.Separator(), reader.LineEnd()),
                                  &text,
                                  TableOutputEncoding(args, text),
                                  args.HtmlFile.has_value(),
                                  args.Stats,
                                  args.MaxBytes};

    const auto output = OpenOutput(args.OutputFile.value_or("-"));
    std::unique_ptr<TOutputTarget> preview;
    if (args.HtmlFile) preview = OpenOutput(*args.HtmlFile);
    const std::string header = TableHeader(settings);
    output->Write(OutputStart(settings.Encoding));
    output->Write(header);
    if (preview) preview->Write(PreviewPageStart(args.MaxBytes));

    const unsigned workers = WorkerCount();
    const std::vector<descr::TRowVariable> variables = TableVariables(entries, settings.Columns);
    std::vector<descr::TRowGenerator> generators;
    for (unsigned i = 0; i < workers; ++i)
        generators.emplace_back(variables, settings.Columns.Text, args.Options, args.Stats);
    TProgress progress(platform::IsTerminal(platform::TStream::Err));
    TResultStats stats;
    std::size_t overLimit = 0;

    TPipelineStages<TTableBatch> stages;
    stages.Read = [&](TTableBatch& batch) { return reader.ReadRows(batch.Rows, kBatchBytes, kBatchRows); };
    stages.Work = [&](TTableBatch& batch, unsigned worker) { ProcessBatch(batch, generators[worker], settings); };
    stages.Write = [&](TTableBatch& batch) {
        output->Write(batch.Table);
        if (preview) preview->Write(batch.Preview);
        progress.Message(batch.Messages);
        stats.Merge(batch.Stats);
        overLimit += batch.OverLimit;
        progress.Advance(batch.Rows.RowCount());
        if (!batch.Fatal.empty()) throw TInputError(batch.Fatal);
    };
    try {
        RunOrderedPipeline(stages, workers, 2 * static_cast<std::size_t>(workers) + 2);
    } catch (...) {
        progress.Finish();
        throw;
    }
    progress.Finish();

    if (preview) {
        preview->Write(PreviewPageEnd());
        preview->Commit();
    }
    output->Commit();
    if (args.Stats) platform::WriteStream(platform::TStream::Err, stats.Report(true, args.Options.ExtendDescr));
    if (stats.Failures() > 0) return kExitInputError;
    return overLimit > 0 ? kExitOverLimit : kExitSuccess;
}

}  // namespace cli
