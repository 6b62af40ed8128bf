// One description at every level: each level's line, one per line of the
// output, level 1 first, then the learn tooltip when asked for. Nothing is
// written unless every one of them is made.
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/output_target.h"
#include "cli/platform/platform.h"
#include "cli/preview/preview_page.h"
#include "cli/report/outcome_report.h"
#include "cli/report/problem_report.h"
#include "cli/report/result_level.h"
#include "cli/run/run_modes.h"
#include "descr/descr_lines.h"
#include "descr/description_check.h"
#include "descr/generation.h"
#include "descr/learn_tooltip.h"
#include "descr/level_rows.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

// The description alone, as the one row of a table with no other column.
class TDescriptionRow final : public descr::TRowCells {
public:
    explicit TDescriptionRow(std::string_view text) : text_(text) {}
    std::size_t RowCount() const override { return 1; }
    std::string_view Cell(std::size_t, std::size_t column) const override { return column == 0 ? text_ : ""; }

private:
    std::string_view text_;
};

struct TLevelResult {
    TResultLevel Level;
    descr::TDescrResult Result;
    std::vector<descr::TDescrProblem> Problems;
};

std::string ReadDescription(const TCliArgs& args) {
    HintAtTypedInput(args.InputFile, "описание");
    const auto source = OpenInput(args.InputFile);
    return ReadWholeText(*source, args.Encoding, DisplayName(args.InputFile));
}

// Level `level` (from 0) with the level's entries, each with its origin.
TLevelResult GenerateLevel(const TCliArgs& args, const TCollectedEntries& entries, const descr::TLevelRows& levels,
                           std::span<const std::string_view> lines, std::size_t level) {
    std::vector<descr::TVariable> levelEntries;
    levels.LevelEntries(0, level, levelEntries, true);
    std::vector<descr::TEntryOrigin> origins;
    if (!args.LevelSettings.LevelName.empty()) origins.push_back({"--level-var", false, false});
    origins.insert(origins.end(), entries.Origins.begin(), entries.Origins.end());
    auto generated = descr::Generate({lines, levelEntries, origins, {args.Options, args.Check, args.Stats}});
    return {{level + 1}, std::move(generated.Result), std::move(generated.Problems)};
}

TLevelResult GenerateLearn(const TCliArgs& args, const descr::TLevelRows& levels,
                           std::span<const std::string_view> lines) {
    std::vector<std::vector<descr::TVariable>> levelEntries(levels.Levels(0));
    for (std::size_t level = 0; level < levelEntries.size(); ++level)
        levels.LevelEntries(0, level, levelEntries[level]);
    std::vector<std::string_view> names;
    levels.LevelNames(0, names);
    TLevelResult made{{0}, descr::GenerateLearnTooltip(lines, levelEntries, names, args.Options, args.Stats), {}};
    if (args.Check && made.Result.Ok()) descr::CheckColourTags(made.Result.Text, made.Problems);
    return made;
}

}  // namespace

int RunSingleLevels(const TCliArgs& args, const TCollectedEntries& entries) {
    const std::string text = ReadDescription(args);
    const auto lines = descr::SplitDescrText(text);
    std::vector<descr::TRowVariable> variables;
    for (std::size_t i = 0; i < entries.List.Count(); ++i) {
        variables.push_back(descr::EntryVariable(entries.List.Get(i)));
        variables.back().Origin = entries.Origins[i];
    }
    descr::TLevelRows levels(std::move(variables), 1, args.LevelSettings);
    const TDescriptionRow row(text);
    levels.Prepare(row);
    if (levels.Levels(0) == 0) throw TInputError(levels.Error(0));

    std::vector<TLevelResult> results;
    for (std::size_t level = 0; level < levels.Levels(0); ++level)
        results.push_back(GenerateLevel(args, entries, levels, lines, level));
    if (args.Learn) results.push_back(GenerateLearn(args, levels, lines));

    const TOutputEncoding encoding = ChooseOutputEncoding(
        args.OutputEncoding, false, !args.OutputFile && platform::IsTerminal(platform::TStream::Out));
    for (const TLevelResult& made : results) {
        if (!made.Result.Ok()) throw TInputError(LevelWords(made.Level) + ": " + std::string(made.Result.Error));
        CheckResultEncodable(made.Result.Text, encoding, LevelWords(made.Level));
    }

    const auto output = OpenOutput(args.OutputFile.value_or("-"));
    const auto write = [&output](std::string_view bytes) { output->Write(bytes); };
    output->Write(OutputStart(encoding));
    for (const TLevelResult& made : results) {
        WriteEncoded(write, made.Result.Text, encoding);
        WriteEncoded(write, "\n", encoding);
    }
    if (args.ProblemsFile) {
        std::vector<TProblemRecord> records;
        for (const TLevelResult& made : results)
            for (const auto& problem : made.Problems)
                records.push_back({std::nullopt, {}, LevelCell(made.Level), problem.Kind, problem.Text});
        WriteDescriptionProblems(args, records, true);
    }
    if (args.HtmlFile) {
        const auto preview = OpenOutput(*args.HtmlFile);
        std::string page = PreviewPageStart(args.MaxBytes);
        AppendPreviewLevelsStart(page, "");
        for (const TLevelResult& made : results) {
            const std::string label = LevelWords(made.Level);
            AppendPreviewItem(page, {label, made.Result.Text, "", made.Problems}, args.MaxBytes);
        }
        AppendPreviewLevelsEnd(page);
        page += PreviewPageEnd();
        preview->Write(page);
        preview->Commit();
    }
    output->Commit();

    // The problems, a mistake found at several levels told once, then the
    // results over --max-bytes, then the counts.
    std::vector<TLevelProblem> problems;
    for (const TLevelResult& made : results)
        for (const auto& problem : made.Problems) problems.push_back({made.Level, problem});
    TOutcomeReport report(ReportSettings(args));
    report.AddProblems({}, problems);
    for (const TLevelResult& made : results)
        report.AddResult(LevelWords(made.Level), made.Result.Text, made.Result.LookAlikeSaving);
    platform::WriteStream(platform::TStream::Err, report.TakeLines());
    platform::WriteStream(platform::TStream::Err, report.StatsLines(true));
    return report.ExitStatus();
}

}  // namespace cli
