// Reading the command line by the table of options: long options with
// "=VALUE" or a separate value, short ones with a separate value, flags that
// may be bundled (-nx), and "--" before a file name that begins with "-".
#include "cli/args/cli_args.h"

#include "cli/args/option_table.h"
#include "cli/cli_errors.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

class TParser {
public:
    explicit TParser(const std::vector<std::string>& arguments) : args_(arguments) {}

    // Each argument is classed by its shape: once "--" has been seen, and for "-", an empty string
    // or anything not starting with '-', it is the description file; "--x" or "--x=v" is a long
    // option; any other "-..." is a group of short options. The option methods may advance index_
    // past a value they consume, so the loop's ++index_ then lands on the argument after that
    // value.
    TCliArgs Parse() {
        bool optionsEnded = false;
        for (index_ = 0; index_ < args_.size(); ++index_) {
            const std::string& arg = args_[index_];
            if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
                AddFile(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (arg.rfind("--", 0) == 0) {
                // Only the first '=' splits: "--x=a=b" gives the name "--x" and the value "a=b";
                // with no '=', the value, if the option needs one, comes from the next argument.
                const auto eq = arg.find('=');
                LongOption(arg.substr(0, eq),
                           eq == std::string::npos ? std::nullopt : std::optional(arg.substr(eq + 1)));
            } else {
                ShortOptions(arg);
            }
        }
        // The mode rules run only after every argument is read, since they depend on which options
        // were given together, not on their order.
        CheckModes();
        return std::move(target_.Args);
    }

private:
    // The second-file check comes before the empty check, so an empty string after a file name is
    // reported as an extra argument; "-" also marks the file as given.
    void AddFile(const std::string& arg) {
        if (fileGiven_) throw TUsageError("лишний аргумент " + descr::Quoted(arg) + ": файл описания уже задан.");
        if (arg.empty()) throw TUsageError("вместо имени файла описания — пустая строка.");
        fileGiven_ = true;
        target_.Args.InputFile = arg;
    }

    // The name keeps its leading "--", so it is looked up and reported as typed. A value option
    // takes the inline value, or else the next argument whatever it looks like ("--x -n" uses "-n"
    // as the value), and index_ moves onto it so Parse does not read it again.
    void LongOption(const std::string& name, std::optional<std::string> inlineValue) {
        const TOption* option = FindLongOption(name);
        if (option == nullptr) throw TUsageError("неизвестный параметр " + descr::Quoted(name) + ".");
        if (option->ValueName.empty()) {
            if (inlineValue) throw TUsageError(name + " не принимает значения.");
            return Use(*option, {});
        }
        if (!inlineValue) {
            if (index_ + 1 >= args_.size()) throw TUsageError(name + " ждёт значение.");
            inlineValue = args_[++index_];
        }
        Use(*option, std::move(*inlineValue));
    }

    // An option with a value takes the next argument whatever it is, and only
    // on its own (-v NAME=VALUE); flags may be bundled (-nx).
    void ShortOptions(const std::string& arg) {
        // Only a lone "-c" can take a value; in a longer group such as "-nv" a value option fails
        // the flag test below, and the whole group is reported as unknown.
        const TOption* option = arg.size() == 2 ? FindShortOption(arg[1]) : nullptr;
        if (option != nullptr && !option->ValueName.empty()) {
            if (index_ + 1 >= args_.size()) throw TUsageError(arg + " ждёт значение.");
            ++index_;
            return Use(*option, args_[index_]);
        }
        for (std::size_t i = 1; i < arg.size(); ++i) {
            const TOption* flag = FindShortOption(arg[i]);
            if (flag == nullptr || !flag->ValueName.empty()) {
                throw TUsageError("неизвестный параметр " + descr::Quoted(arg) + ".");
            }
            Use(*flag, {});
        }
    }

    // The third field is the 1-based position of the argument being read; for a separate value
    // index_ has already moved onto it, so this is the value's own position.
    void Use(const TOption& option, std::string value) {
        option.Set(target_, {option.Long, std::move(value), index_ + 1});
    }

    void CheckModes() {
        TCliArgs& args = target_.Args;
        // Help and version skip every combination check.
        if (args.Help || args.Version) return;
        if (args.Strict && !args.Check) throw TUsageError("--strict и --no-check вместе не задаются.");
        if (args.ProblemsFile && !args.Check) throw TUsageError("--problems и --no-check вместе не задаются.");
        // Column names and encoding are held in target_ as optionals so the checks below can tell
        // a given option from the defaults in TCliArgs; they are copied into args only when given.
        if (target_.TextColumn) args.TextColumn = *target_.TextColumn;
        if (target_.Encoding) args.Encoding = *target_.Encoding;
        if (target_.LevelColumn) {
            if (!args.Levels) throw TUsageError("--level-column задаётся только вместе с --levels.");
            args.LevelColumn = *target_.LevelColumn;
        }
        // Checked before the --wts branch returns, since --fit only has meaning there.
        if (args.FitBytes && !args.MapStringsFile) throw TUsageError("--fit задаётся только вместе с --wts.");
        if (args.MapStringsFile) return CheckMapStrings();
        if (args.TableFile) {
            if (fileGiven_) throw TUsageError("с --table файл описания не задаётся: строки берутся из таблицы.");
            return;
        }
        // Reached only without --table and --wts, so any table-only option given here is an error.
        if (target_.TextColumn || !args.KeyColumns.empty() || args.Separator) {
            throw TUsageError("--text-column, --key и --sep задаются только вместе с --table.");
        }
        if (args.LearnColumn || target_.LevelColumn)
            throw TUsageError("--learn-column и --level-column задаются только вместе с --table.");
    }

    // A map's string table: each string is one description as the game shows
    // it, so nothing that lays out lines, levels or table columns applies.
    void CheckMapStrings() {
        // With --wts, the string table is the only input, so a table, a file and the line, level
        // and column options are all rejected.
        const TCliArgs& args = target_.Args;
        if (args.TableFile) throw TUsageError("--wts и --table вместе не задаются: строки берутся из одного файла.");
        if (fileGiven_) throw TUsageError("с --wts файл описания не задаётся: строки берутся из таблицы строк карты.");
        if (args.Options.ReplaceToN)
            throw TUsageError("-n не задаётся с --wts: переводы строк в строках карты игра и так показывает.");
        if (args.Levels)
            throw TUsageError("параметры уровней не задаются с --wts: каждая строка карты — одно готовое описание.");
        if (target_.TextColumn || !args.KeyColumns.empty() || args.Separator)
            throw TUsageError("--text-column, --key и --sep задаются только вместе с --table.");
        if (args.FitBytes && args.Options.ExtendDescr)
            throw TUsageError("--fit и -x вместе не задаются: -x заменяет буквы во всех строках.");
    }

    // A reference: the argument vector must outlive the parser, as it does inside ParseCliArgs.
    const std::vector<std::string>& args_;
    // Shared by Parse's loop and the option methods, which advance it when they consume a value.
    std::size_t index_ = 0;
    TOptionTarget target_;
    bool fileGiven_ = false;
};

}  // namespace

TCliArgs ParseCliArgs(const std::vector<std::string>& arguments) {
    return TParser(arguments).Parse();
}

}  // namespace cli
