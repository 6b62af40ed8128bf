// One description from a file or standard input to one line of output.
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/output_target.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/problem_report.h"
#include "cli/report/outcome_report.h"
#include "cli/run/run_modes.h"
#include "descr/descr_lines.h"
#include "descr/generation.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

// The description's text, its file closed again before any output takes its
// place, so that -o may replace the file itself, on Windows too.
descr::TCheckedDescription GenerateFromFile(const TCliArgs& args, const TCollectedEntries& entries) {
    HintAtTypedInput(args.InputFile, "описание");
    std::string text;
    {
        const auto source = OpenInput(args.InputFile);
        text = ReadWholeText(*source, args.Encoding, DisplayName(args.InputFile));
    }
    const auto lines = descr::SplitDescrText(text);
    const std::vector<descr::TVariable> split = entries.List.Split();
    return descr::Generate({lines, split, entries.Origins, {args.Options, args.Check, args.Stats}});
}

}  // namespace

void CheckResultEncodable(std::string_view result, TOutputEncoding encoding, std::string_view where) {
    if (const auto bad = FindUnencodable(result, encoding)) {
        const std::size_t character = descr::CountCharacters(result.substr(0, bad->Offset)) + 1;
        std::string whose = "Результат, ";
        if (!where.empty()) whose.append(where).append(", ");
        throw TInputError(whose + descr::TMessagePlace().Character(character).Words() + ": " +
                          UnencodableMessage(bad->CodePoint));
    }
}

void WriteDescriptionProblems(const TCliArgs& args, const std::vector<TProblemRecord>& records, bool levels) {
    // Laid out as a table for a Russian-locale spreadsheet, which takes ";"
    // between cells; a description has no row or keys.
    const TProblemTable table(
        TTableWriter(';', "\n"),
        ChooseOutputEncoding(args.OutputEncoding, false,
                             *args.ProblemsFile == "-" && platform::IsTerminal(platform::TStream::Out)),
        levels);
    const auto file = OpenOutput(*args.ProblemsFile);
    file->Write(table.Start() + table.Rows(records));
    file->Commit();
}

int RunSingle(const TCliArgs& args, const TCollectedEntries& entries) {
    if (args.Levels) return RunSingleLevels(args, entries);
    const descr::TCheckedDescription generated = GenerateFromFile(args, entries);
    if (!generated.Result.Ok()) throw TInputError(std::string(generated.Result.Error));
    const std::string& result = generated.Result.Text;
    const auto& problems = generated.Problems;

    const TOutputEncoding encoding = ChooseOutputEncoding(
        args.OutputEncoding, false, !args.OutputFile && platform::IsTerminal(platform::TStream::Out));
    CheckResultEncodable(result, encoding, {});
    // Written as it is, or encoded a stretch at a time: a huge result is
    // never copied whole.
    const auto output = OpenOutput(args.OutputFile.value_or("-"));
    const auto write = [&output](std::string_view bytes) { output->Write(bytes); };
    output->Write(OutputStart(encoding));
    WriteEncoded(write, result, encoding);
    WriteEncoded(write, "\n", encoding);
    if (args.ProblemsFile) {
        std::vector<TProblemRecord> records;
        for (const auto& problem : problems) records.push_back({std::nullopt, {}, std::nullopt, problem.Kind, problem.Text});
        WriteDescriptionProblems(args, records, false);
    }
    if (args.HtmlFile) {
        const auto preview = OpenOutput(*args.HtmlFile);
        std::string page = PreviewPageStart(args.MaxBytes);
        AppendPreviewItem(page, {"", result, "", problems}, args.MaxBytes);
        page += PreviewPageEnd();
        preview->Write(page);
        preview->Commit();
    }
    output->Commit();

    // The problems, the counts, and then a result over --max-bytes.
    TOutcomeReport report(ReportSettings(args));
    report.AddProblems({}, problems);
    platform::WriteStream(platform::TStream::Err, report.TakeLines());
    report.AddResult({}, result, generated.Result.LookAlikeSaving);
    platform::WriteStream(platform::TStream::Err, report.StatsLines(false));
    platform::WriteStream(platform::TStream::Err, report.TakeLines());
    return report.ExitStatus();
}

}  // namespace cli
