// A map's string table as a source: each string one description, taken
// whole with its line breaks, named as the file names it.
#include <algorithm>
#include <memory>

#include "cli/cli_errors.h"
#include "cli/output/map_strings_output.h"
#include "cli/platform/file_io.h"
#include "cli/source/description_source.h"
#include "cli/strings/map_string_reader.h"
#include "descr/shared/text_place.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

// As many strings a batch as a table's rows (see the table source).
constexpr std::size_t kBatchBytes = 128 * 1024;
constexpr std::size_t kBatchStrings = 2048;

class TMapStringsSource final : public TDescriptionSource {
public:
    explicit TMapStringsSource(const TCliArgs& args) : shownName_(DisplayName(*args.MapStringsFile)) {
        HintAtTypedInput(*args.MapStringsFile, "таблица строк карты");
        {
            const auto source = OpenInput(*args.MapStringsFile);
            table_ = ReadMapStrings(*source, args.Encoding, shownName_);
        }
        // Written back in UTF-16 it would come out little-endian.
        if (table_.Encoding.BigEndian)
            throw TInputError(shownName_ + ": таблица строк в UTF-16BE. Сохраните её в UTF-8, как её пишет редактор.");
    }

    std::size_t TextColumn() const override { return 0; }
    std::size_t ColumnCount() const override { return 1; }
    std::vector<descr::TRowVariable> Variables(const TCollectedEntries& entries) const override {
        return EntryVariables(entries);
    }
    bool WholeText() const override { return true; }

    // A batch's rows are its strings, each row numbered by the string's
    // place in the table, from 1.
    bool Read(TRowBlock& rows) override {
        if (next_ == table_.Strings.size()) return false;
        rows.Clear(next_ + 1);
        for (std::size_t bytes = 0; next_ < table_.Strings.size() && rows.RowCount() < kBatchStrings &&
                                    bytes < kBatchBytes;
             ++next_) {
            const std::string_view text = table_.Text(table_.Strings[next_]);
            rows.Append(text);
            rows.EndCell();
            rows.EndRow();
            bytes += text.size();
        }
        return true;
    }

    std::string Label(const TRowBlock& rows, std::size_t row) const override {
        const TMapString& entry = Entry(rows, row);
        if (entry.Comments.empty()) return entry.Name;
        return entry.Name + " " + descr::Quoted(entry.Comments.front());
    }
    std::optional<std::uint64_t> Number(const TRowBlock& rows, std::size_t row) const override {
        return Entry(rows, row).Number;
    }
    std::string Keys(const TRowBlock& rows, std::size_t row) const override {
        std::string keys;
        for (const std::string& comment : Entry(rows, row).Comments) keys += (keys.empty() ? "" : " / ") + comment;
        return keys;
    }

    std::string_view RunLabel() const override { return "Вся таблица строк"; }
    // The game shows the first definition of a number, never a later one.
    std::vector<descr::TDescrProblem> SourceProblems() const override;
    std::unique_ptr<TResultOutput> ResultOutput(TOutputEncoding) const override {
        return std::make_unique<TMapStringsOutput>(table_);
    }

private:
    const TMapString& Entry(const TRowBlock& rows, std::size_t row) const {
        return table_.Strings[rows.RowNumber(row) - 1];
    }

    std::string shownName_;
    TMapStringTable table_;
    std::size_t next_ = 0;
};

std::vector<descr::TDescrProblem> TMapStringsSource::SourceProblems() const {
    std::vector<descr::TDescrProblem> problems;
    for (const TMapString& entry : table_.Strings) {
        if (!entry.FirstDefinition) continue;
        const TMapString& first = table_.Strings[*entry.FirstDefinition];
        problems.push_back(
            {descr::TProblemKind::RepeatedString,
             entry.Name + " (" + descr::TMessagePlace().Line(entry.Line).Words() + ") уже есть выше (" +
                 descr::TMessagePlace().Line(first.Line).Words() +
                 "): игра покажет первую, а эту — никогда. Уберите лишнюю или дайте ей свой номер.",
             entry.Name});
    }
    return problems;
}

}  // namespace

std::unique_ptr<TDescriptionSource> OpenMapStrings(const TCliArgs& args) {
    return std::make_unique<TMapStringsSource>(args);
}

}  // namespace cli
