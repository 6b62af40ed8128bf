// Reading the command line: long options with "=VALUE" or a separate value,
// short ones with a separate value, flags that may be bundled (-nx), and "--"
// before a file name that begins with "-".
#include "cli/cli_args.h"

#include <charconv>

#include "cli/cli_errors.h"

namespace cli {

namespace {

std::string Quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

char ParseSeparator(const std::string& value) {
    if (value == "," || value == ";" || value == "\t") return value[0];
    if (value == "tab") return '\t';
    throw TUsageError("разделитель " + Quoted(value) + " не подходит: укажите «,», «;» или «tab».");
}

TDeclaredEncoding ParseEncoding(const std::string& value) {
    if (value == "utf8" || value == "utf-8" || value == "UTF-8") return TDeclaredEncoding::Utf8;
    if (value == "cp1251" || value == "windows-1251" || value == "CP1251") return TDeclaredEncoding::Cp1251;
    throw TUsageError("кодировка " + Quoted(value) + " не поддерживается: укажите utf8 или cp1251.");
}

std::size_t ParseByteCount(const std::string& value) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        throw TUsageError("--max-bytes ждёт целое число байт, а не " + Quoted(value) + ".");
    }
    return count;
}

template <class T>
void SetOnce(std::optional<T>& field, T value, std::string_view option) {
    if (field) throw TUsageError(std::string(option) + " задан дважды.");
    field = std::move(value);
}

class TParser {
public:
    explicit TParser(const std::vector<std::string>& arguments) : args_(arguments) {}

    TCliArgs Parse() {
        bool optionsEnded = false;
        for (index_ = 0; index_ < args_.size(); ++index_) {
            const std::string& arg = args_[index_];
            if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
                AddFile(arg);
            } else if (arg == "--") {
                optionsEnded = true;
            } else if (arg.rfind("--", 0) == 0) {
                const auto eq = arg.find('=');
                LongOption(arg.substr(0, eq),
                           eq == std::string::npos ? std::nullopt : std::optional(arg.substr(eq + 1)));
            } else {
                ShortOptions(arg);
            }
        }
        CheckModes();
        return std::move(result_);
    }

private:
    void AddFile(const std::string& arg) {
        if (fileGiven_) throw TUsageError("лишний аргумент " + Quoted(arg) + ": файл описания уже задан.");
        fileGiven_ = true;
        result_.InputFile = arg;
    }

    std::string Value(std::string_view option, const std::optional<std::string>& inlineValue) {
        if (inlineValue) return *inlineValue;
        if (index_ + 1 >= args_.size()) throw TUsageError(std::string(option) + " ждёт значение.");
        return args_[++index_];
    }

    void LongOption(const std::string& name, const std::optional<std::string>& inlineValue) {
        auto value = [&] { return Value(name, inlineValue); };
        auto flag = [&](bool& field) {
            if (inlineValue) throw TUsageError(name + " не принимает значения.");
            field = true;
        };
        if (name == "--var" || name == "--vars") {
            std::string text = value();
            result_.Entries.push_back({name == "--vars", std::move(text), index_ + 1});
        } else if (name == "--line-tags") {
            flag(result_.Options.ReplaceToN);
        } else if (name == "--look-alikes") {
            flag(result_.Options.ExtendDescr);
        } else if (name == "--table") {
            SetOnce(result_.TableFile, value(), name);
        } else if (name == "--text-column") {
            SetOnce(textColumn_, value(), name);
        } else if (name == "--key") {
            result_.KeyColumns.push_back(value());
        } else if (name == "--sep") {
            SetOnce(result_.Separator, ParseSeparator(value()), name);
        } else if (name == "--encoding") {
            SetOnce(encoding_, ParseEncoding(value()), name);
        } else if (name == "--output") {
            SetOnce(result_.OutputFile, value(), name);
        } else if (name == "--html") {
            SetOnce(result_.HtmlFile, value(), name);
        } else if (name == "--stats") {
            flag(result_.Stats);
        } else if (name == "--max-bytes") {
            SetOnce(result_.MaxBytes, ParseByteCount(value()), name);
        } else if (name == "--help") {
            flag(result_.Help);
        } else if (name == "--version") {
            flag(result_.Version);
        } else {
            throw TUsageError("неизвестный параметр " + Quoted(name) + ".");
        }
    }

    // -v and -o take the next argument whatever it is; n, x and h may be bundled.
    void ShortOptions(const std::string& arg) {
        if (arg == "-v" || arg == "-o") {
            if (index_ + 1 >= args_.size()) throw TUsageError(arg + " ждёт значение.");
            return LongOption(arg == "-v" ? "--var" : "--output", std::nullopt);
        }
        for (std::size_t i = 1; i < arg.size(); ++i) {
            switch (arg[i]) {
                case 'n':
                    result_.Options.ReplaceToN = true;
                    break;
                case 'x':
                    result_.Options.ExtendDescr = true;
                    break;
                case 'h':
                    result_.Help = true;
                    break;
                default:
                    throw TUsageError("неизвестный параметр " + Quoted(arg) + ".");
            }
        }
    }

    void CheckModes() {
        if (result_.Help || result_.Version) return;
        if (textColumn_) result_.TextColumn = *textColumn_;
        if (encoding_) result_.Encoding = *encoding_;
        if (result_.TableFile) {
            if (fileGiven_) throw TUsageError("с --table файл описания не задаётся: строки берутся из таблицы.");
            return;
        }
        if (textColumn_ || !result_.KeyColumns.empty() || result_.Separator) {
            throw TUsageError("--text-column, --key и --sep задаются только вместе с --table.");
        }
    }

    const std::vector<std::string>& args_;
    std::size_t index_ = 0;
    TCliArgs result_;
    bool fileGiven_ = false;
    std::optional<std::string> textColumn_;
    std::optional<TDeclaredEncoding> encoding_;
};

}  // namespace

TCliArgs ParseCliArgs(const std::vector<std::string>& arguments) {
    return TParser(arguments).Parse();
}

std::string_view UsageText() {
    return "Использование: lorvane-cli [параметры] [ФАЙЛ]\n"
           "               lorvane-cli --table ТАБЛИЦА [параметры]\n"
           "Подробнее: lorvane-cli --help\n";
}

}  // namespace cli
