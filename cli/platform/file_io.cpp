// Input files and standard input.
#include "cli/platform/file_io.h"

#include "cli/cli_errors.h"
#include "cli/platform/platform.h"
#include "cli/report/message_lines.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

class TFileSource : public TByteSource {
public:
    TFileSource(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    ~TFileSource() override { std::fclose(file_); }
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::fread(buffer, 1, size, file_);
        if (n == 0 && std::ferror(file_)) {
            throw TInputError("Не удалось прочитать " + DisplayName(path_) + ": " + platform::LastErrorText() + ".");
        }
        return n;
    }

private:
    std::FILE* file_;
    std::string path_;
};

}  // namespace

std::string DisplayName(const std::string& path) {
    return path == "-" ? std::string("стандартный ввод") : descr::QuotedFileName(path);
}

std::unique_ptr<TByteSource> OpenInput(const std::string& path) {
    if (path == "-") return platform::StandardInput();
    std::FILE* file = platform::OpenForReading(path);
    if (file == nullptr) {
        throw TInputError("Не удалось открыть " + DisplayName(path) + ": " + platform::LastErrorText() + ".");
    }
    std::setvbuf(file, nullptr, _IONBF, 0);  // we read in large pieces ourselves
    return std::make_unique<TFileSource>(file, path);
}

void HintAtTypedInput(const std::string& path, std::string_view what) {
    if (path != "-" || !platform::StandardInputIsTerminal()) return;
    platform::WriteStream(platform::TStream::Err,
                          MessageLine(std::string(what) + " читается со стандартного ввода; закончите ввод клавишами " +
                                      std::string(platform::EndOfInputKeys()) + ". Справка: lorvane-cli --help."));
}

}  // namespace cli
