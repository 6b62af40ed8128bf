// One description from a file or standard input to one line of output.
#include <string>

#include "cli/cli_errors.h"
#include "cli/decoding/text_place.h"
#include "cli/platform/file_io.h"
#include "cli/platform/output_target.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/result_stats.h"
#include "cli/run/run_modes.h"
#include "descr/descr_lines.h"
#include "descr/description_generator.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

// The description's text, its file closed again before any output takes its
// place, so that -o may replace the file itself, on Windows too.
descr::TDescrResult GenerateFromFile(const TCliArgs& args, const descr::TVariableList& entries) {
    HintAtTypedInput(args.InputFile, "описание");
    std::string text;
    {
        const auto source = OpenInput(args.InputFile);
        text = ReadWholeText(*source, args.Encoding, DisplayName(args.InputFile));
    }
    return descr::GenerateDescription(descr::SplitDescrText(text), entries, args.Options, args.Stats);
}

}  // namespace

int RunSingle(const TCliArgs& args, const descr::TVariableList& entries) {
    const descr::TDescrResult generated = GenerateFromFile(args, entries);
    if (!generated.Ok()) throw TInputError(std::string(generated.Error));
    const std::string& result = generated.Text;

    const TOutputEncoding encoding = ChooseOutputEncoding(
        args.OutputEncoding, false, !args.OutputFile && platform::IsTerminal(platform::TStream::Out));
    if (const auto bad = FindUnencodable(result, encoding)) {
        const std::size_t character = descr::CountCharacters(result.substr(0, bad->Offset)) + 1;
        throw TInputError("Результат, " + TMessagePlace().Character(character).Words() + ": " +
                          UnencodableMessage(bad->CodePoint));
    }
    // Written as it is, or encoded a stretch at a time: a huge result is
    // never copied whole.
    const auto output = OpenOutput(args.OutputFile.value_or("-"));
    const auto write = [&output](std::string_view bytes) { output->Write(bytes); };
    output->Write(OutputStart(encoding));
    WriteEncoded(write, result, encoding);
    WriteEncoded(write, "\n", encoding);
    if (args.HtmlFile) {
        const auto preview = OpenOutput(*args.HtmlFile);
        std::string page = PreviewPageStart(args.MaxBytes);
        AppendPreviewItem(page, {"", result, ""}, args.MaxBytes);
        page += PreviewPageEnd();
        preview->Write(page);
        preview->Commit();
    }
    output->Commit();

    if (args.Stats) {
        TResultStats stats;
        stats.Add("", result, generated.LookAlikeSaving);
        platform::WriteStream(platform::TStream::Err, stats.Report(false, args.Options.ExtendDescr));
    }
    if (args.MaxBytes && result.size() > *args.MaxBytes) {
        platform::WriteStream(platform::TStream::Err,
                              "lorvane-cli: " + OverLimitMessage("", result.size(), *args.MaxBytes) + "\n");
        return kExitOverLimit;
    }
    return kExitSuccess;
}

}  // namespace cli
