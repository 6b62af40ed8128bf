// Standard streams as plain bytes, shared by the POSIX and Windows layers.
#include "cli/platform/stream_bytes.h"

#include "cli/cli_errors.h"

namespace cli::platform {

namespace {

[[noreturn]] void FailOutput() {
    throw TOutputError("Не удалось записать в стандартный вывод: " + LastErrorText());
}

class TStdinSource : public TByteSource {
public:
    // Once the input has ended, it is not read again: a terminal would wait
    // for more, so that the user had to end the input twice.
    std::size_t Read(char* buffer, std::size_t size) override {
        if (std::feof(stdin)) return 0;
        const std::size_t n = std::fread(buffer, 1, size, stdin);
        if (n == 0 && std::ferror(stdin)) throw TInputError("Не удалось прочитать стандартный ввод.");
        return n;
    }
};

}  // namespace

std::FILE* StreamFile(TStream stream) {
    return stream == TStream::Out ? stdout : stderr;
}

void WriteStreamBytes(TStream stream, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), StreamFile(stream)) != bytes.size() && stream == TStream::Out)
        FailOutput();
}

void FlushStream(TStream stream) {
    if (std::fflush(StreamFile(stream)) != 0 && stream == TStream::Out) FailOutput();
}

std::unique_ptr<TByteSource> StandardInputBytes() {
    return std::make_unique<TStdinSource>();
}

}  // namespace cli::platform
