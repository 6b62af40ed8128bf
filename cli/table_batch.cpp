// Generating a batch of rows and formatting what it gives.
#include "cli/table_batch.h"

#include "cli/html_preview.h"
#include "cli/utf8.h"

namespace cli {

std::string TableHeader(const TTableSettings& settings) {
    std::string header;
    bool first = true;
    for (const std::size_t column : settings.Columns.Output) {
        settings.Writer.AppendCell(header, settings.Columns.Names[column], first);
        first = false;
    }
    settings.Writer.AppendCell(header, "result", first);
    settings.Writer.AppendCell(header, "bytes", false);
    settings.Writer.EndRow(header);
    return header;
}

void ProcessBatch(TTableBatch& batch, TRowGenerator& generator, const TTableSettings& settings) {
    batch.Table.clear();
    batch.Preview.clear();
    batch.Messages.clear();
    batch.Stats = {};
    batch.Failed = batch.OverLimit = 0;
    batch.Fatal.clear();
    const TRowBlock& rows = batch.Rows;
    std::size_t rowCount = rows.RowCount();
    if (settings.CheckUtf8) {
        if (const auto bad = rows.FindMalformedCell()) {
            rowCount = bad->Row;
            const std::string_view cell = rows.Cell(bad->Row, bad->Cell);
            batch.Fatal = CellPlace(rows.RowNumber(bad->Row), bad->Cell + 1, settings.Columns.Names) + ", символ " +
                          std::to_string(CountCharacters(cell.substr(0, bad->Offset)) + 1) + ": " +
                          InvalidTextMessage(settings.Source);
        }
    }
    const bool labelled = settings.Preview || settings.Stats || settings.MaxBytes;
    const std::vector<TRowOutcome> outcomes = generator.GenerateRows(rows, rowCount);
    for (std::size_t row = 0; row < rowCount; ++row) {
        const TRowOutcome& outcome = outcomes[row];
        const bool over = outcome.Ok() && settings.MaxBytes && outcome.Result.size() > *settings.MaxBytes;
        std::string label;
        if (labelled || !outcome.Ok()) label = RowLabel(rows, row, settings.Columns);

        bool first = true;
        for (const std::size_t column : settings.Columns.Output) {
            settings.Writer.AppendCell(batch.Table, rows.Cell(row, column), first);
            first = false;
        }
        settings.Writer.AppendCell(batch.Table, outcome.Result, first);
        settings.Writer.AppendCell(batch.Table, outcome.Ok() ? std::to_string(outcome.Result.size()) : "", false);
        settings.Writer.EndRow(batch.Table);

        if (!outcome.Ok()) {
            ++batch.Failed;
            batch.Stats.AddFailure();
            batch.Messages += "lorvane-cli: " + label + ": " + outcome.Problem + "\n";
        } else if (settings.Stats) {
            batch.Stats.Add(label, outcome.Result, outcome.LookAlikeSaving);
        }
        if (over) {
            ++batch.OverLimit;
            batch.Messages +=
                "lorvane-cli: " + OverLimitMessage(label, outcome.Result.size(), *settings.MaxBytes) + "\n";
        }
        if (settings.Preview) {
            AppendPreviewItem(batch.Preview, {label, outcome.Result, outcome.Problem}, settings.MaxBytes);
        }
    }
}

}  // namespace cli
