// Comparing the inputs and outputs of a command line by identity.
#include "cli/run/file_roles.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/output_target.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

struct TNamedFile {
    std::string Option;  // how the command line gave it, for the message
    std::string Path;
    std::optional<platform::TFileIdentity> Identity;
};

std::string Spoken(const TNamedFile& file, bool output) {
    if (file.Path == "-") return output ? "стандартный вывод" : "стандартный ввод";
    return descr::QuotedFileName(file.Path) + " (" + file.Option + ")";
}

bool Same(const TNamedFile& a, const TNamedFile& b) {
    return a.Identity && b.Identity && *a.Identity == *b.Identity;
}

[[noreturn]] void Refuse(const std::string& first, const std::string& second, std::string_view why) {
    throw TUsageError(first + " и " + second + " — один и тот же файл: " + std::string(why) + ".");
}

}  // namespace

void CheckFileRoles(const TCliArgs& args) {
    std::vector<TNamedFile> inputs;
    const std::string& mainInput = args.TableFile        ? *args.TableFile
                                   : args.MapStringsFile ? *args.MapStringsFile
                                                         : args.InputFile;
    const std::string_view mainRole = args.TableFile ? "--table" : args.MapStringsFile ? "--wts" : "файл описания";
    inputs.push_back({std::string(mainRole), mainInput, platform::InputIdentity(mainInput)});
    for (const TEntryArgument& entry : args.Entries) {
        if (entry.FromFile) inputs.push_back({"--vars", entry.Text, platform::InputIdentity(entry.Text)});
    }

    const std::string outputPath = args.OutputFile.value_or("-");
    const platform::TOutputPlace outputPlace = PlanOutput(outputPath);
    const TNamedFile output{"-o", outputPath, outputPlace.Identity};
    // The files written beside the output, each with what it is.
    struct TSideOutput {
        TNamedFile File;
        platform::TOutputPlace Place;
        std::string_view What;
    };
    std::vector<TSideOutput> sides;
    if (args.HtmlFile) {
        const platform::TOutputPlace place = PlanOutput(*args.HtmlFile);
        sides.push_back({{"--html", *args.HtmlFile, place.Identity}, place, "страница предпросмотра"});
    }
    if (args.ProblemsFile) {
        const platform::TOutputPlace place = PlanOutput(*args.ProblemsFile);
        sides.push_back({{"--problems", *args.ProblemsFile, place.Identity}, place, "таблица замечаний"});
    }
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const TNamedFile& side = sides[i].File;
        const auto clash = [&](const TNamedFile& other, const platform::TOutputPlace& otherPlace) {
            return (other.Path == "-" && side.Path == "-") || Same(other, side) ||
                   platform::SameNewFile(otherPlace, sides[i].Place);
        };
        if (clash(output, outputPlace))
            Refuse(Spoken(output, true), Spoken(side, true),
                   "вывод и " + std::string(sides[i].What) + " заменили бы друг друга");
        for (std::size_t j = 0; j < i; ++j) {
            if (clash(sides[j].File, sides[j].Place))
                Refuse(Spoken(sides[j].File, true), Spoken(side, true),
                       std::string(sides[j].What) + " и " + std::string(sides[i].What) + " заменили бы друг друга");
        }
        for (const TNamedFile& input : inputs) {
            if (Same(side, input))
                Refuse(Spoken(side, true), Spoken(input, false),
                       std::string(sides[i].What) + " заменила бы входной файл");
        }
    }
    // -o replaces its own table or description safely: the new file takes
    // the old one's place after the old one is read. Written in place (a
    // shell redirection, /dev/stdout), it would overwrite what is still to be read.
    const bool replaced = outputPlace.Way == platform::TWriteWay::Replace;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (Same(output, inputs[i]) && !(i == 0 && replaced))
            Refuse(Spoken(output, true), Spoken(inputs[i], false), "вывод заменил бы входной файл");
    }
}

}  // namespace cli
