// Output files on Windows: devices (NUL, CON, \\.\ names) and pipes are
// written straight; a file is replaced with ReplaceFileW, which keeps its
// attributes and permissions; a link is followed to the file it names.
#include <windows.h>
// after windows.h
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cwctype>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/output_files.h"
#include "cli/platform/platform.h"
#include "cli/platform/temporary_names.h"
#include "cli/platform/win32_edge.h"

namespace cli::platform {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The names that are devices in every folder, and \\.\ names.
bool IsDeviceName(std::wstring_view path) {
    if (path.starts_with(L"\\\\.\\")) return true;
    std::wstring name(path.substr(path.find_last_of(L"\\/:") + 1));
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
    for (const std::wstring_view device : {L"NUL", L"CON", L"CONOUT$", L"PRN", L"AUX"}) {
        if (name == device) return true;
    }
    return name.size() == 4 && (name.starts_with(L"COM") || name.starts_with(L"LPT")) && name[3] >= L'1' &&
           name[3] <= L'9';
}

class THandle {
public:
    explicit THandle(HANDLE handle) : handle_(handle) {}
    ~THandle() {
        if (Valid()) CloseHandle(handle_);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Opens an existing file, folder or device only to look at it.
HANDLE OpenToInspect(const std::wstring& path) {
    return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<TFileIdentity> DiskFileIdentity(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return TFileIdentity{info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

// A standard stream's handle may lack the right to read attributes (a shell
// opens a redirection for writing only): then a second handle to the same
// file is asked.
std::optional<TFileIdentity> HandleIdentity(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (const auto identity = DiskFileIdentity(handle, info)) return identity;
    if (GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
    const THandle again(ReOpenFile(handle, FILE_READ_ATTRIBUTES, kShareAll, 0));
    return again.Valid() ? DiskFileIdentity(again.Get(), info) : std::nullopt;
}

// The path the links of an open file end at.
std::string FinalPath(HANDLE handle, const std::string& spelled) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) return spelled;
        if (n < path.size()) {
            path.resize(n);
            return Utf8(path);
        }
        path.resize(n);
    }
}

[[noreturn]] void FailToLocate(const std::string& path) {
    throw TOutputError("Не удалось записать " + DisplayName(path) + ": " + LastErrorText() + ".");
}

std::FILE* FileFromHandle(HANDLE handle) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) _close(fd);
    return file;
}

std::wstring FullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (n == 0) return path;
        if (n < full.size()) {
            full.resize(n);
            return full;
        }
        full.resize(n);
    }
}

}  // namespace

TOutputPlace LocateOutput(const std::string& path) {
    TOutputPlace place;
    place.Path = path;
    if (path == "-") {
        place.Way = TWriteWay::Straight;
        place.Exists = true;
        place.Identity = HandleIdentity(GetStdHandle(STD_OUTPUT_HANDLE));
        return place;
    }
    const std::wstring wide = Wide(path);
    if (IsDeviceName(wide)) {
        place.Way = TWriteWay::Straight;
        place.Exists = true;
        return place;
    }
    const THandle handle(OpenToInspect(wide));
    if (!handle.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return place;  // made anew
        SetErrnoFromLastError();
        FailToLocate(path);
    }
    place.Exists = true;
    if (GetFileType(handle.Get()) != FILE_TYPE_DISK) {
        place.Way = TWriteWay::Straight;
        return place;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle.Get(), &info)) {
        SetErrnoFromLastError();
        FailToLocate(path);
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        errno = EISDIR;
        FailToLocate(path);
    }
    place.Identity = DiskFileIdentity(handle.Get(), info);
    place.Links = info.nNumberOfLinks;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        place.Path = FinalPath(handle.Get(), path);
    }
    return place;
}

std::optional<TFileIdentity> InputIdentity(const std::string& path) {
    if (path == "-") return HandleIdentity(GetStdHandle(STD_INPUT_HANDLE));
    const THandle handle(OpenToInspect(Wide(path)));
    if (!handle.Valid()) return std::nullopt;
    return HandleIdentity(handle.Get());
}

bool SameNewFile(const TOutputPlace& a, const TOutputPlace& b) {
    const TPathParts first = SplitPath(a.Path);
    const TPathParts second = SplitPath(b.Path);
    if (a.Exists || b.Exists) return false;
    const std::wstring firstName = Wide(first.Name);
    const std::wstring secondName = Wide(second.Name);
    if (CompareStringOrdinal(firstName.c_str(), static_cast<int>(firstName.size()), secondName.c_str(),
                             static_cast<int>(secondName.size()), TRUE) != CSTR_EQUAL)
        return false;
    const auto folder = [](const std::string& path) -> std::optional<TFileIdentity> {
        const THandle handle(OpenToInspect(Wide(path.empty() ? "." : path)));
        if (!handle.Valid()) return std::nullopt;
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(handle.Get(), &info)) return std::nullopt;
        return TFileIdentity{info.dwVolumeSerialNumber,
                             (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    };
    const auto firstFolder = folder(first.Folder);
    return firstFolder && firstFolder == folder(second.Folder);
}

std::FILE* CreateTemporaryFile(const std::string& temporary, const TOutputPlace&) {
    // Shared for deletion, so that an interruption can remove it while it is
    // open. Its permissions come from the replaced file when ReplaceFileW
    // puts it in place.
    const HANDLE handle = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        SetErrnoFromLastError();
        return nullptr;
    }
    return FileFromHandle(handle);
}

std::FILE* OpenStraight(const TOutputPlace& place) {
    const HANDLE handle = CreateFileW(Wide(place.Path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        SetErrnoFromLastError();
        return nullptr;
    }
    return FileFromHandle(handle);
}

bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))))) {
        SetErrnoFromLastError();
        return false;
    }
    return true;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
    // Full paths: Wine's ReplaceFileW fails on relative ones.
    const std::wstring source = FullPath(Wide(from));
    const std::wstring target = FullPath(Wide(to));
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
            return true;
    } else if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    SetErrnoFromLastError();
    return false;
}

void RemoveFile(const std::string& path) {
    DeleteFileW(Wide(path).c_str());
}

std::vector<std::string> FolderEntriesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(Wide(folder + prefix + "*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = Utf8(found.cFileName);
        if (name.starts_with(prefix)) names.push_back(std::move(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool ProcessEnded(unsigned long process) {
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD status = 0;
    const bool ended = GetExitCodeProcess(handle, &status) && status != STILL_ACTIVE;
    CloseHandle(handle);
    return ended;
}

}  // namespace cli::platform
