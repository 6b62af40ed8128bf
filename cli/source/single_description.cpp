// One description from a file or standard input: a source of one row.
#include <string>

#include "cli/decoding/input_decoding.h"
#include "cli/output/line_output.h"
#include "cli/platform/file_io.h"
#include "cli/source/description_source.h"

namespace cli {

namespace {

class TSingleDescription final : public TDescriptionSource {
public:
    // The text is read whole and its file closed at once.
    explicit TSingleDescription(const TCliArgs& args) {
        HintAtTypedInput(args.InputFile, "описание");
        const auto source = OpenInput(args.InputFile);
        text_ = ReadWholeText(*source, args.Encoding, DisplayName(args.InputFile));
    }

    std::size_t TextColumn() const override { return 0; }
    std::size_t ColumnCount() const override { return 1; }
    std::vector<descr::TRowVariable> Variables(const TCollectedEntries& entries) const override {
        return EntryVariables(entries);
    }

    bool Read(TRowBlock& rows) override {
        if (read_) return false;
        rows.HoldOneCell(std::move(text_), 1);
        read_ = true;
        return true;
    }
    bool FailsWhole() const override { return true; }
    std::string_view RunLabel() const override { return "Всё описание"; }
    bool Many() const override { return false; }

    std::unique_ptr<TResultOutput> ResultOutput(TOutputEncoding encoding) const override {
        return std::make_unique<TLineOutput>(encoding);
    }

private:
    std::string text_;
    bool read_ = false;
};

}  // namespace

std::vector<descr::TRowVariable> EntryVariables(const TCollectedEntries& entries) {
    std::vector<descr::TRowVariable> variables;
    for (std::size_t i = 0; i < entries.List.Count(); ++i) {
        variables.push_back(descr::EntryVariable(entries.List.Get(i)));
        if (i < entries.Origins.size()) variables.back().Origin = entries.Origins[i];
    }
    return variables;
}

std::unique_ptr<TDescriptionSource> OpenSingleDescription(const TCliArgs& args) {
    return std::make_unique<TSingleDescription>(args);
}

std::unique_ptr<TDescriptionSource> OpenDescriptionSource(const TCliArgs& args) {
    if (args.TableFile) return OpenTableSource(args);
    if (args.MapStringsFile) return OpenMapStrings(args);
    return OpenSingleDescription(args);
}

}  // namespace cli
