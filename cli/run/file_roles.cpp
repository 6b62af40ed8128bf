// Comparing the inputs and outputs of a command line by identity.
#include "cli/run/file_roles.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/platform/output_target.h"

namespace cli {

namespace {

struct TNamedFile {
    std::string Option;  // how the command line gave it, for the message
    std::string Path;
    std::optional<platform::TFileIdentity> Identity;
};

std::string Spoken(const TNamedFile& file, bool output) {
    if (file.Path == "-") return output ? "стандартный вывод" : "стандартный ввод";
    return "«" + file.Path + "» (" + file.Option + ")";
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
    const std::string& mainInput = args.TableFile ? *args.TableFile : args.InputFile;
    inputs.push_back({args.TableFile ? "--table" : "файл описания", mainInput, platform::InputIdentity(mainInput)});
    for (const TEntryArgument& entry : args.Entries) {
        if (entry.FromFile) inputs.push_back({"--vars", entry.Text, platform::InputIdentity(entry.Text)});
    }

    const std::string outputPath = args.OutputFile.value_or("-");
    const platform::TOutputPlace outputPlace = PlanOutput(outputPath);
    const TNamedFile output{"-o", outputPath, outputPlace.Identity};
    if (args.HtmlFile) {
        const platform::TOutputPlace previewPlace = PlanOutput(*args.HtmlFile);
        const TNamedFile preview{"--html", *args.HtmlFile, previewPlace.Identity};
        if ((output.Path == "-" && preview.Path == "-") || Same(output, preview) ||
            platform::SameNewFile(outputPlace, previewPlace))
            Refuse(Spoken(output, true), Spoken(preview, true),
                   "вывод и страница предпросмотра заменили бы друг друга");
        for (const TNamedFile& input : inputs) {
            if (Same(preview, input))
                Refuse(Spoken(preview, true), Spoken(input, false), "страница предпросмотра заменила бы входной файл");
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
