// A table of descriptions, read in batches: a row a description, its text in
// the text column, its variables in the others.
#include <algorithm>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/decoding/input_decoding.h"
#include "cli/output/table_output.h"
#include "cli/platform/file_io.h"
#include "cli/source/description_source.h"
#include "cli/table/row_checks.h"
#include "cli/table/table_columns.h"
#include "cli/table/table_reader.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

// A batch is big enough that handing it between threads and setting the
// command line's entries up once for all its rows cost little, and small
// enough that its text, copied once for each entry that applies, stays in the
// processor's cache.
constexpr std::size_t kBatchBytes = 128 * 1024;
constexpr std::size_t kBatchRows = 2048;

// The table being read, closed before the outputs take their places.
struct TTableInput {
    explicit TTableInput(const TCliArgs& args)
        : Bytes(OpenInput(*args.TableFile)),
          Text(*Bytes, args.Encoding, DisplayName(*args.TableFile)),
          Reader(Text, args.Separator) {}

    std::unique_ptr<TByteSource> Bytes;
    TTextDecoder Text;
    TTableReader Reader;
};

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

class TTableSource final : public TDescriptionSource {
public:
    explicit TTableSource(const TCliArgs& args)
        : input_((HintAtTypedInput(*args.TableFile, "таблица"), std::make_unique<TTableInput>(args))),
          columns_(LayOutColumns(input_->Reader.Header(), args.TextColumn, args.KeyColumns)),
          writer_(input_->Reader.Separator(), input_->Reader.LineEnd()),
          fromSpreadsheet_(input_->Text.HadByteOrderMark() || input_->Text.Source() != TTextSource::Utf8) {
        if (args.Levels) LayOutLevels(args);
    }

    std::size_t TextColumn() const override { return columns_.Text; }
    std::size_t ColumnCount() const override { return columns_.Names.size(); }
    std::optional<std::size_t> LearnColumn() const override { return learnColumn_; }
    std::vector<descr::TRowVariable> Variables(const TCollectedEntries& entries) const override {
        return TableVariables(entries.List, columns_, entries.Origins);
    }

    bool Read(TRowBlock& rows) override { return input_->Reader.ReadRows(rows, kBatchBytes, kBatchRows); }
    std::size_t CheckText(const TRowBlock& rows, std::string& fatal) const override;
    std::string RowFailure(const TRowBlock& rows, std::size_t row) const override {
        return RowProblem(rows, row, columns_);
    }

    std::string Label(const TRowBlock& rows, std::size_t row) const override { return RowLabel(rows, row, columns_); }
    std::optional<std::uint64_t> Number(const TRowBlock& rows, std::size_t row) const override {
        return rows.RowNumber(row);
    }
    std::string Keys(const TRowBlock& rows, std::size_t row) const override { return RowKeys(rows, row, columns_); }

    TTableWriter ProblemsWriter() const override { return writer_; }
    bool FromSpreadsheet() const override { return fromSpreadsheet_; }
    std::unique_ptr<TResultOutput> ResultOutput(TOutputEncoding encoding) const override {
        return std::make_unique<TTableOutput>(encoding, columns_, writer_, levelColumn_);
    }

    void Close() override { input_.reset(); }

private:
    void LayOutLevels(const TCliArgs& args);

    std::unique_ptr<TTableInput> input_;
    TTableColumns columns_;
    TTableWriter writer_;
    bool fromSpreadsheet_;
    std::optional<std::string> levelColumn_;
    std::optional<std::size_t> learnColumn_;
};

// The level column's name, which no column of the table may have, and the
// learn tooltip's column, which is no variable.
void TTableSource::LayOutLevels(const TCliArgs& args) {
    const auto& names = columns_.Names;
    const std::string another = ": столбцу уровня нужно другое имя (--level-column).";
    if (args.LevelColumn == "result" || args.LevelColumn == "bytes")
        throw TUsageError("столбец «" + args.LevelColumn + "» программа добавляет сама" + another);
    if (std::find(names.begin(), names.end(), args.LevelColumn) != names.end())
        throw TUsageError("столбец «" + args.LevelColumn + "» уже есть в таблице" + another);
    levelColumn_ = args.LevelColumn;
    if (!args.LearnColumn) return;
    const auto found = std::find(names.begin(), names.end(), *args.LearnColumn);
    if (found == names.end()) throw TInputError("В таблице нет столбца «" + *args.LearnColumn + "» из --learn-column.");
    learnColumn_ = static_cast<std::size_t>(found - names.begin());
    std::erase(columns_.Variables, *learnColumn_);
}

std::size_t TTableSource::CheckText(const TRowBlock& rows, std::string& fatal) const {
    const TTextDecoder& text = input_->Text;
    if (!text.NeedsUtf8Check() && !text.LooksLikeUtf8()) return rows.RowCount();
    const auto bad = text.LooksLikeUtf8() ? FirstFaultyCell(rows, text) : rows.FindMalformedCell();
    if (!bad) return rows.RowCount();
    const std::string_view cell = rows.Cell(bad->Row, bad->Cell);
    fatal = CellPlace(rows.RowNumber(bad->Row), bad->Cell + 1, columns_.Names,
                      descr::CountCharacters(cell.substr(0, bad->Offset)) + 1) +
            ": " + text.FaultMessage();
    return bad->Row;
}

}  // namespace

std::unique_ptr<TDescriptionSource> OpenTableSource(const TCliArgs& args) {
    return std::make_unique<TTableSource>(args);
}

}  // namespace cli
