// One description from a file or standard input to one line of output.
#include <string>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/result_stats.h"
#include "cli/run/run_modes.h"
#include "descr/descr_lines.h"
#include "descr/description_generator.h"
#include "descr/shared/utf8.h"

namespace cli {

int RunSingle(const TCliArgs& args, const descr::TVariableList& entries) {
    HintAtTypedInput(args.InputFile, "описание");
    const auto source = OpenInput(args.InputFile);
    const std::string text = ReadWholeText(*source, args.Encoding, DisplayName(args.InputFile));
    const descr::TDescrResult generated =
        descr::GenerateDescription(descr::SplitDescrText(text), entries, args.Options, args.Stats);
    if (!generated.Ok()) throw TInputError(std::string(generated.Error));
    const std::string& result = generated.Text;

    const TOutputEncoding encoding = ChooseOutputEncoding(
        args.OutputEncoding, false, !args.OutputFile && platform::IsTerminal(platform::TStream::Out));
    if (const auto bad = FindUnencodable(result, encoding)) {
        throw TInputError("Результат, символ " +
                          std::to_string(descr::CountCharacters(result.substr(0, bad->Offset)) + 1) + ": " +
                          UnencodableMessage(bad->CodePoint));
    }
    std::string line(OutputStart(encoding));
    AppendEncoded(line, result, encoding);
    AppendEncoded(line, "\n", encoding);
    const auto output = OpenOutput(args.OutputFile.value_or("-"));
    output->Write(line);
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
