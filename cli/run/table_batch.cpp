// Generating a batch of rows and formatting what it gives.
#include "cli/run/table_batch.h"

#include <span>

#include "cli/cli_errors.h"
#include "cli/preview/preview_page.h"
#include "cli/report/wording.h"
#include "cli/table/row_checks.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

namespace cli {

std::string TableHeader(const TTableSettings& settings) {
    const TTableColumns& columns = settings.Columns;
    for (const std::size_t column : columns.Output) {
        if (const auto bad = FindUnencodable(columns.Names[column], settings.Encoding))
            throw TInputError(CellPlace(1, column + 1, columns.Names) + ": " + UnencodableMessage(bad->CodePoint));
    }
    std::string header;
    bool first = true;
    for (const std::size_t column : settings.Columns.Output) {
        settings.Writer.AppendCell(header, settings.Columns.Names[column], first);
        first = false;
    }
    if (settings.Levels) {
        settings.Writer.AppendCell(header, settings.Levels->Column, first);
        first = false;
    }
    settings.Writer.AppendCell(header, "result", first);
    settings.Writer.AppendCell(header, "bytes", false);
    settings.Writer.EndRow(header);
    if (settings.Encoding != TOutputEncoding::Cp1251 && settings.Encoding != TOutputEncoding::Utf16) return header;
    std::string encoded;
    AppendEncoded(encoded, header, settings.Encoding);
    return encoded;
}

namespace {

// The first cell the decoder finds a fault in, looked at one by one: only
// for a file declared Windows-1251 that turned out to look like UTF-8.
std::optional<TRowBlock::TMalformedCell> FirstFaultyCell(const TRowBlock& rows, const TTextDecoder& text) {
    for (std::size_t row = 0; row < rows.RowCount(); ++row) {
        for (std::size_t cell = 0; cell < rows.CellCount(row); ++cell) {
            if (const auto fault = text.FindFault(rows.Cell(row, cell))) return {{row, cell, fault->Offset}};
        }
    }
    return std::nullopt;
}

// How many of the batch's rows are well-formed text: all of them, or those
// before the first faulty cell, which then ends the run.
std::size_t CheckText(TTableBatch& batch, const TTableSettings& settings) {
    const TRowBlock& rows = batch.Rows;
    if (settings.Text == nullptr) return rows.RowCount();
    const TTextDecoder& text = *settings.Text;
    if (!text.NeedsUtf8Check() && !text.LooksLikeUtf8()) return rows.RowCount();
    const auto bad = text.LooksLikeUtf8() ? FirstFaultyCell(rows, text) : rows.FindMalformedCell();
    if (!bad) return rows.RowCount();
    const std::string_view cell = rows.Cell(bad->Row, bad->Cell);
    batch.Fatal = CellPlace(rows.RowNumber(bad->Row), bad->Cell + 1, settings.Columns.Names,
                            descr::CountCharacters(cell.substr(0, bad->Offset)) + 1) +
                  ": " + text.FaultMessage();
    return bad->Row;
}

// A row's result, or why it has none.
struct TRowOutcome {
    std::string_view Result;
    std::string_view Problem;
    std::size_t LookAlikeSaving = 0;

    bool Ok() const { return Problem.empty(); }
};

// The first character of the row's output that the output's encoding cannot
// hold, with its column; empty when there is none.
std::string EncodingProblem(const TRowBlock& rows, std::size_t row, const TRowOutcome& outcome,
                            const TTableSettings& settings) {
    const TTableColumns& columns = settings.Columns;
    for (const std::size_t column : columns.Output) {
        if (const auto bad = FindUnencodable(rows.Cell(row, column), settings.Encoding)) {
            return descr::TMessagePlace().Column(column + 1, descr::VisibleControls(columns.Names[column])).Words() +
                   ": " + UnencodableMessage(bad->CodePoint);
        }
    }
    if (const auto bad = FindUnencodable(outcome.Result, settings.Encoding))
        return "столбец «result»: " + UnencodableMessage(bad->CodePoint);
    return {};
}

// A row the output's encoding cannot hold fails; its problem is kept in
// `kept`, after any it had already.
void CheckEncodable(TRowOutcome& outcome, std::string& kept, const TRowBlock& rows, std::size_t row,
                    const TTableSettings& settings) {
    if (settings.Encoding != TOutputEncoding::Cp1251) return;
    const std::string problem = EncodingProblem(rows, row, outcome, settings);
    if (problem.empty()) return;
    kept = outcome.Ok() ? problem : std::string(outcome.Problem) + "; " + problem;
    outcome = {{}, kept};
}

// A row's cells and its result and byte count, handed to `write` in pieces.
template <class TWrite>
void WriteTableRow(TWrite&& write, const TRowBlock& rows, std::size_t row, std::string_view result, bool ok,
                   const TTableSettings& settings) {
    bool first = true;
    for (const std::size_t column : settings.Columns.Output) {
        settings.Writer.WriteCell(write, rows.Cell(row, column), first);
        first = false;
    }
    settings.Writer.WriteCell(write, result, first);
    settings.Writer.WriteCell(write, ok ? std::to_string(result.size()) : "", false);
    write(settings.Writer.LineEnd());
}

std::size_t OutputBytes(const TRowBlock& rows, std::size_t row, std::string_view result,
                        const TTableSettings& settings) {
    std::size_t bytes = result.size();
    for (const std::size_t column : settings.Columns.Output) bytes += rows.Cell(row, column).size();
    return bytes;
}

// The rows' checks, then the rows that pass them generated together.
std::vector<descr::TDescrResult>& GenerateRows(TTableBatch& batch, std::size_t rowCount,
                                               descr::TRowGenerator& generator, const TTableSettings& settings) {
    batch.Problems.resize(rowCount);
    batch.Generated.clear();
    for (std::size_t row = 0; row < rowCount; ++row) {
        batch.Problems[row] = RowProblem(batch.Rows, row, settings.Columns);
        if (batch.Problems[row].empty()) batch.Generated.push_back(row);
    }
    return generator.GenerateRows(TCheckedRows(batch.Rows, batch.Generated));
}

}  // namespace

std::size_t StartBatch(TTableBatch& batch, const TTableSettings& settings) {
    batch.Table.clear();
    batch.Preview.clear();
    batch.Report = TOutcomeReport(settings.Report);
    batch.ProblemRows.clear();
    batch.Records.clear();
    batch.Fatal.clear();
    batch.LargeRows.clear();
    return CheckText(batch, settings);
}

void ProcessBatch(TTableBatch& batch, descr::TRowGenerator& generator, const TTableSettings& settings) {
    const TRowBlock& rows = batch.Rows;
    const std::size_t rowCount = StartBatch(batch, settings);
    std::vector<descr::TDescrResult>& results = GenerateRows(batch, rowCount, generator, settings);
    const std::vector<descr::TRowProblem>& found = generator.Problems();
    std::size_t nextFound = 0;
    const bool labelled = settings.Preview || settings.Report.Stats || settings.Report.MaxBytes;
    // The rows gather as UTF-8 and are encoded a stretch at a time: before
    // each large row, which keeps its place in the encoded text, and at the end.
    const bool encoded = settings.Encoding == TOutputEncoding::Cp1251 || settings.Encoding == TOutputEncoding::Utf16;
    std::string& table = encoded ? batch.Utf8Table : batch.Table;
    table.clear();
    const auto encodeGathered = [&] {
        if (!encoded) return;
        AppendEncoded(batch.Table, batch.Utf8Table, settings.Encoding);
        batch.Utf8Table.clear();
    };
    for (std::size_t row = 0, generated = 0; row < rowCount; ++row) {
        TRowOutcome outcome{{}, batch.Problems[row]};
        std::span<const descr::TRowProblem> rowFound;
        descr::TDescrResult* result = nullptr;
        if (outcome.Ok()) {
            const std::size_t first = nextFound;
            while (nextFound < found.size() && found[nextFound].Row == generated) ++nextFound;
            rowFound = std::span(found).subspan(first, nextFound - first);
            result = &results[generated++];
            if (result->Ok()) {
                outcome.Result = result->Text;
                outcome.LookAlikeSaving = result->LookAlikeSaving;
            } else {
                outcome.Problem = result->Error;
            }
        }
        CheckEncodable(outcome, batch.Problems[row], rows, row, settings);
        if (OutputBytes(rows, row, outcome.Result, settings) < kLargeRowBytes) {
            WriteTableRow([&table](std::string_view piece) { table.append(piece); }, rows, row, outcome.Result,
                          outcome.Ok(), settings);
        } else {
            // Kept as it is for the writer, with the result taken from the
            // generator, which would reuse its place for the next batch.
            encodeGathered();
            TLargeRow& large = batch.LargeRows.emplace_back();
            large.TableEnd = batch.Table.size();
            large.Row = row;
            large.Ok = outcome.Ok();
            if (outcome.Ok()) large.Result = std::move(result->Text);
            outcome.Result = large.Result;
        }
        const bool named = labelled || !outcome.Ok() || !rowFound.empty();
        const std::string label = named ? RowLabel(rows, row, settings.Columns) : std::string();
        if (!outcome.Ok()) batch.Report.AddFailure(label, outcome.Problem);
        batch.Report.AddProblems(label, rowFound);
        if (outcome.Ok()) batch.Report.AddResult(label, outcome.Result, outcome.LookAlikeSaving);
        if (settings.Problems) {
            for (const auto& rowProblem : rowFound)
                batch.Records.push_back({rows.RowNumber(row), RowKeys(rows, row, settings.Columns), std::nullopt,
                                         rowProblem.Problem.Kind, rowProblem.Problem.Text});
        }
        if (settings.Preview) {
            batch.Shown.clear();
            for (const auto& problem : rowFound) batch.Shown.push_back(problem.Problem);
            AppendPreviewItem(batch.Preview, {label, outcome.Result, outcome.Problem, batch.Shown},
                              settings.Report.MaxBytes);
        }
    }
    encodeGathered();
    if (settings.Problems) batch.ProblemRows = settings.Problems->Rows(batch.Records);
}

void WriteBatchTable(const TTableBatch& batch, const TTableSettings& settings,
                     const std::function<void(std::string_view)>& write) {
    const std::string_view table = batch.Table;
    const auto writeEncoded = [&](std::string_view utf8) { WriteEncoded(write, utf8, settings.Encoding); };
    std::size_t from = 0;
    for (const TLargeRow& large : batch.LargeRows) {
        write(table.substr(from, large.TableEnd - from));
        WriteTableRow(writeEncoded, batch.Rows, large.Row, large.Result, large.Ok, settings);
        from = large.TableEnd;
    }
    write(table.substr(from));
}

}  // namespace cli
