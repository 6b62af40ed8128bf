// The platform layer on Windows: the command line read as UTF-16, consoles
// written with WriteConsoleW and read with ReadConsoleW, files named in
// UTF-16. Redirected streams carry UTF-8 bytes unchanged.
#include <windows.h>
// after windows.h
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <shellapi.h>

#include <cerrno>

#include "cli/cli_errors.h"
#include "cli/platform/platform.h"
#include "cli/platform/stream_bytes.h"
#include "cli/platform/win32_edge.h"
#include "descr/shared/utf16.h"
#include "descr/shared/utf8.h"

namespace cli::platform {

std::wstring Wide(std::string_view utf8) {
    const std::u16string u16 = descr::Utf16FromUtf8(utf8);
    return {u16.begin(), u16.end()};
}

std::string Utf8(std::wstring_view wide) {
    return descr::Utf8FromUtf16Units(wide);
}

// Win32 failures are turned into errno values so that one table words them.
void SetErrnoFromLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            errno = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_LOCK_VIOLATION:
            errno = EACCES;
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_UNABLE_TO_REMOVE_REPLACED:
            errno = EBUSY;
            break;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            errno = EEXIST;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            errno = ENOSPC;
            break;
        case ERROR_WRITE_PROTECT:
            errno = EROFS;
            break;
        case ERROR_DIRECTORY:
            errno = EISDIR;
            break;
        case ERROR_CANT_RESOLVE_FILENAME:
            errno = ELOOP;
            break;
        default:
            errno = EIO;
    }
}

namespace {

HANDLE StreamHandle(TStream stream) {
    return GetStdHandle(stream == TStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Text typed into a console, already UTF-16, ended by Ctrl+Z.
class TConsoleInput : public TByteSource {
public:
    explicit TConsoleInput(HANDLE handle) : handle_(handle) {}

    bool DeliversUtf8() const override { return true; }

    std::size_t Read(char* buffer, std::size_t size) override {
        while (pending_.empty() && !ended_) ReadConsolePiece();
        const std::size_t n = pending_.size() < size ? pending_.size() : size;
        pending_.copy(buffer, n);
        pending_.erase(0, n);
        return n;
    }

private:
    void ReadConsolePiece() {
        wchar_t piece[4096];
        DWORD got = 0;
        if (!ReadConsoleW(handle_, piece, 4096, &got, nullptr) || got == 0) {
            ended_ = true;
            return;
        }
        std::u16string text(piece, piece + got);
        const std::size_t ctrlZ = text.find(u'\x1A');
        if (ctrlZ != std::u16string::npos) {
            text.resize(ctrlZ);
            ended_ = true;
        }
        pending_ = descr::Utf8FromUtf16Units(std::u16string_view(text));
    }

    HANDLE handle_;
    std::string pending_;
    bool ended_ = false;
};

// A console takes whole characters: the bytes of one cut between two writes
// wait here for the rest.
std::string& ConsoleTail(TStream stream) {
    static std::string tails[2];
    return tails[stream == TStream::Out ? 0 : 1];
}

void WriteConsoleText(HANDLE handle, TStream stream, std::string_view utf8) {
    std::string& tail = ConsoleTail(stream);
    std::string text = tail;
    text.append(utf8);
    const std::size_t keep = descr::IncompleteUtf8Tail(text);
    tail = text.substr(text.size() - keep);
    text.resize(text.size() - keep);
    const std::wstring wide = Wide(text);
    constexpr std::size_t kPiece = 8192;
    for (std::size_t at = 0; at < wide.size(); at += kPiece) {
        const std::size_t count = wide.size() - at < kPiece ? wide.size() - at : kPiece;
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data() + at, static_cast<DWORD>(count), &written, nullptr)) {
            if (stream == TStream::Out) throw TOutputError("Не удалось вывести текст в консоль.");
            return;
        }
    }
}

}  // namespace

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

void WriteStream(TStream stream, std::string_view utf8) {
    if (utf8.empty()) return;
    const HANDLE handle = StreamHandle(stream);
    if (IsConsole(handle)) {
        std::fflush(StreamFile(stream));
        WriteConsoleText(handle, stream, utf8);
        return;
    }
    WriteStreamBytes(stream, utf8);
}

bool IsTerminal(TStream stream) {
    return IsConsole(StreamHandle(stream));
}

bool StandardInputIsTerminal() {
    return IsConsole(GetStdHandle(STD_INPUT_HANDLE));
}

std::string_view EndOfInputKeys() {
    return "Ctrl+Z и Enter";
}

std::unique_ptr<TByteSource> StandardInput() {
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    if (IsConsole(handle)) return std::make_unique<TConsoleInput>(handle);
    return StandardInputBytes();
}

std::FILE* OpenForReading(const std::string& path) {
    const std::wstring name = Wide(path);
    // Shared, so that a table still open in a spreadsheet can be read.
    std::FILE* file = _wfsopen(name.c_str(), L"rb", _SH_DENYNO);
    if (file == nullptr) {
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) errno = EISDIR;
    }
    return file;
}

unsigned long ProcessId() {
    return GetCurrentProcessId();
}

}  // namespace cli::platform
