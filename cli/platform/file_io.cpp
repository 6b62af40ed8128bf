// Input files, standard streams and output files replaced in one step.
#include "cli/platform/file_io.h"

#include "cli/cli_errors.h"
#include "cli/platform/platform.h"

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

class TStandardOutput : public TOutputTarget {
public:
    void Write(std::string_view bytes) override { platform::WriteStream(platform::TStream::Out, bytes); }
    void Commit() override { platform::FlushStream(platform::TStream::Out); }
};

// The output goes to "<name>.<process>-<n>.tmp" in the same folder, so that
// the final rename never crosses file systems and the target is either the
// old file or the whole new one.
class TReplacedFile : public TOutputTarget {
public:
    explicit TReplacedFile(std::string path) : path_(std::move(path)) {
        for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
            temporary_ = path_ + "." + std::to_string(platform::ProcessId()) + "-" + std::to_string(attempt) + ".tmp";
            file_ = platform::CreateNewFile(temporary_);
        }
        if (file_ == nullptr) Fail("создать");
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    }

    ~TReplacedFile() override {
        if (file_ != nullptr) {
            std::fclose(file_);
            platform::RemoveFile(temporary_);
        }
    }

    TReplacedFile(const TReplacedFile&) = delete;
    TReplacedFile& operator=(const TReplacedFile&) = delete;

    void Write(std::string_view bytes) override {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail("записать");
    }

    void Commit() override {
        if (!platform::FlushToDisk(file_)) Fail("записать");
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!closed || !platform::ReplaceFileWith(temporary_, path_)) {
            const std::string reason = platform::LastErrorText();
            platform::RemoveFile(temporary_);
            throw TOutputError("Не удалось записать " + DisplayName(path_) + ": " + reason + ".");
        }
    }

private:
    [[noreturn]] void Fail(std::string_view verb) {
        throw TOutputError("Не удалось " + std::string(verb) + " " + DisplayName(path_) + ": " +
                           platform::LastErrorText() + ".");
    }

    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
};

}  // namespace

std::string DisplayName(const std::string& path) {
    return path == "-" ? std::string("стандартный ввод") : "«" + path + "»";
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
    platform::WriteStream(platform::TStream::Err, "lorvane-cli: " + std::string(what) +
                                                      " читается со стандартного ввода; закончите ввод клавишами " +
                                                      std::string(platform::EndOfInputKeys()) +
                                                      ". Справка: lorvane-cli --help.\n");
}

std::unique_ptr<TOutputTarget> OpenOutput(const std::string& path) {
    if (path == "-") return std::make_unique<TStandardOutput>();
    return std::make_unique<TReplacedFile>(path);
}

}  // namespace cli
