// Standard output, devices and replaced files as output targets.
#include "cli/platform/output_target.h"

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/interrupts.h"
#include "cli/platform/platform.h"
#include "cli/platform/temporary_names.h"

namespace cli {

namespace {

[[noreturn]] void FailOutput(std::string_view verb, const std::string& path) {
    throw TOutputError("Не удалось " + std::string(verb) + " " + DisplayName(path) + ": " + platform::LastErrorText() +
                       ".");
}

void WriteOrFail(std::FILE* file, std::string_view bytes, const std::string& path) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        FailOutput("записать", path);
}

class TStandardOutput : public TOutputTarget {
public:
    void Write(std::string_view bytes) override { platform::WriteStream(platform::TStream::Out, bytes); }
    void Commit() override { platform::FlushStream(platform::TStream::Out); }
};

// A device, a pipe or a console: what is written reaches it at once.
class TStraightOutput : public TOutputTarget {
public:
    TStraightOutput(std::string path, const platform::TOutputPlace& place) : path_(std::move(path)) {
        file_ = platform::OpenStraight(place);
        if (file_ == nullptr) FailOutput("открыть", path_);
    }
    ~TStraightOutput() override { std::fclose(file_); }
    TStraightOutput(const TStraightOutput&) = delete;
    TStraightOutput& operator=(const TStraightOutput&) = delete;

    void Write(std::string_view bytes) override { WriteOrFail(file_, bytes, path_); }
    void Commit() override {
        if (std::fflush(file_) != 0) FailOutput("записать", path_);
    }

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

// Temporary files of this target whose process has ended: a run killed
// before it could remove its own. Our own number on one means a run that
// ended long ago had it (this run makes one temporary file per target, and
// has not made it yet).
void RemoveLeftovers(const std::string& folder, const std::string& name) {
    for (const std::string& entry : platform::FolderEntriesStartingWith(folder, TemporaryNamePrefix(name))) {
        const auto process = TemporaryNameProcess(entry, name);
        if (process && (*process == platform::ProcessId() || platform::ProcessEnded(*process)))
            platform::RemoveFile(folder + entry);
    }
}

// The output goes to a temporary file in the target's folder, so that the
// final rename never crosses file systems and the target is either the old
// file or the whole new one.
class TReplacedFile : public TOutputTarget {
public:
    TReplacedFile(std::string path, const platform::TOutputPlace& place) : path_(std::move(path)), target_(place.Path) {
        const TPathParts parts = SplitPath(target_);
        RemoveLeftovers(parts.Folder, parts.Name);
        temporary_ = parts.Folder + TemporaryName(parts.Name, platform::ProcessId());
        slot_ = platform::RememberTemporaryFile(temporary_);
        file_ = platform::CreateTemporaryFile(temporary_, place);
        if (file_ == nullptr) {
            platform::ForgetTemporaryFile(slot_);
            FailOutput("создать", path_);
        }
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    }

    ~TReplacedFile() override {
        if (file_ != nullptr) {
            std::fclose(file_);
            platform::RemoveFile(temporary_);
        }
        platform::ForgetTemporaryFile(slot_);
    }

    TReplacedFile(const TReplacedFile&) = delete;
    TReplacedFile& operator=(const TReplacedFile&) = delete;

    void Write(std::string_view bytes) override { WriteOrFail(file_, bytes, path_); }

    void Commit() override {
        if (!platform::FlushToDisk(file_)) FailOutput("записать", path_);
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!closed || !platform::ReplaceFileWith(temporary_, target_)) {
            const std::string reason = platform::LastErrorText();
            platform::RemoveFile(temporary_);
            throw TOutputError("Не удалось записать " + DisplayName(path_) + ": " + reason + ".");
        }
    }

private:
    std::string path_;    // as the user named it
    std::string target_;  // the file its links end at
    std::string temporary_;
    int slot_ = -1;
    std::FILE* file_ = nullptr;
};

std::string HardLinkMessage(const std::string& path) {
    return "Не удалось записать " + DisplayName(path) +
           ": у файла несколько имён (жёстких ссылок). Замена отделила бы его от остальных имён, а запись поверх "
           "испортила бы файл, если бы запуск прервался. Укажите другой файл.";
}

}  // namespace

platform::TOutputPlace PlanOutput(const std::string& path) {
    platform::TOutputPlace place = platform::LocateOutput(path);
    if (place.Way == platform::TWriteWay::Replace && place.Links > 1) throw TOutputError(HardLinkMessage(path));
    return place;
}

std::unique_ptr<TOutputTarget> OpenOutput(const std::string& path) {
    if (path == "-") return std::make_unique<TStandardOutput>();
    const platform::TOutputPlace place = PlanOutput(path);
    if (place.Way == platform::TWriteWay::Straight) return std::make_unique<TStraightOutput>(path, place);
    return std::make_unique<TReplacedFile>(path, place);
}

}  // namespace cli
