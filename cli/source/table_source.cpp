// A table of descriptions, read in batches: a row a description, its text in
// the text column, its variables in the others.
#include <algorithm>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/decoding/input_decoding.h"
#include "cli/output/table_output.h"
#include "cli/platform/file_io.h"
#include "cli/source/table_source.h"
#include "cli/table/table_reader.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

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

class TTableSource final : public TTableRows {
public:
    explicit TTableSource(const TCliArgs& args, std::unique_ptr<TTableInput> input)
        : TTableRows(LayOutColumns(input->Reader.Header(), args.TextColumn, args.KeyColumns),
                     TTableWriter(input->Reader.Separator(), input->Reader.LineEnd()),
                     input->Text.HadByteOrderMark() || input->Text.Source() != TTextSource::Utf8),
          input_(std::move(input)) {
        if (args.Levels) LayOutLevels(args.LevelColumn, args.LearnColumn);
    }

    bool Read(TRowBlock& rows) override { return input_->Reader.ReadRows(rows, kBatchBytes, kBatchRows); }
    std::size_t CheckText(const TRowBlock& rows, std::string& fatal) const override;
    void Close() override { input_.reset(); }

private:
    std::unique_ptr<TTableInput> input_;
};

std::size_t TTableSource::CheckText(const TRowBlock& rows, std::string& fatal) const {
    const TTextDecoder& text = input_->Text;
    if (!text.NeedsUtf8Check() && !text.LooksLikeUtf8()) return rows.RowCount();
    const auto bad = text.LooksLikeUtf8() ? FirstFaultyCell(rows, text) : rows.FindMalformedCell();
    if (!bad) return rows.RowCount();
    const std::string_view cell = rows.Cell(bad->Row, bad->Cell);
    fatal = CellPlace(rows.RowNumber(bad->Row), bad->Cell + 1, Columns().Names,
                      descr::CountCharacters(cell.substr(0, bad->Offset)) + 1) +
            ": " + text.FaultMessage();
    return bad->Row;
}

}  // namespace

// The level column's name, which no column of the table may have, and the
// learn tooltip's column, which is no variable.
void TTableRows::LayOutLevels(const std::string& levelColumn, const std::optional<std::string>& learnColumn) {
    const auto& names = columns_.Names;
    const std::string another = ": столбцу уровня нужно другое имя (--level-column).";
    if (levelColumn == "result" || levelColumn == "bytes")
        throw TUsageError("столбец " + descr::Quoted(levelColumn) + " программа добавляет сама" + another);
    if (std::find(names.begin(), names.end(), levelColumn) != names.end())
        throw TUsageError("столбец " + descr::Quoted(levelColumn) + " уже есть в таблице" + another);
    levelColumn_ = levelColumn;
    if (!learnColumn) return;
    const auto found = std::find(names.begin(), names.end(), *learnColumn);
    if (found == names.end())
        throw TInputError("В таблице нет столбца " + descr::Quoted(*learnColumn) + " из --learn-column.");
    learnColumn_ = static_cast<std::size_t>(found - names.begin());
    std::erase(columns_.Variables, *learnColumn_);
}

std::unique_ptr<TResultOutput> TTableRows::ResultOutput(TOutputEncoding encoding) const {
    return std::make_unique<TTableOutput>(encoding, columns_, writer_, levelColumn_);
}

std::unique_ptr<TDescriptionSource> OpenTableSource(const TCliArgs& args) {
    HintAtTypedInput(*args.TableFile, "таблица");
    return std::make_unique<TTableSource>(args, std::make_unique<TTableInput>(args));
}

}  // namespace cli
