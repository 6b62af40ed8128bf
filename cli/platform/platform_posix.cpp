// The platform layer on Linux and other POSIX systems: arguments and file
// names are UTF-8 bytes already, and streams are plain byte streams.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/platform/platform.h"
#include "cli/platform/stream_bytes.h"

namespace cli::platform {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

void PrepareStandardStreams() {
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

void WriteStream(TStream stream, std::string_view utf8) {
    if (!utf8.empty()) WriteStreamBytes(stream, utf8);
}

bool IsTerminal(TStream stream) {
    return isatty(fileno(StreamFile(stream))) == 1;
}

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) == 1;
}

std::string_view EndOfInputKeys() {
    return "Ctrl+D";
}

std::unique_ptr<TByteSource> StandardInput() {
    return StandardInputBytes();
}

std::FILE* OpenForReading(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    // fopen opens a folder on Linux, and reading it fails later with a vaguer error.
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

std::FILE* CreateNewFile(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) close(fd);
    return file;
}

bool FlushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void RemoveFile(const std::string& path) {
    std::remove(path.c_str());
}

unsigned long ProcessId() {
    return static_cast<unsigned long>(getpid());
}

}  // namespace cli::platform
