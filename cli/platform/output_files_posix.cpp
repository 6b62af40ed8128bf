// Output files on POSIX: links followed by hand, so that a link to a file
// under /proc (what /dev/stdout is) is seen for the descriptor it stands for.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/platform/file_io.h"
#include "cli/platform/output_files.h"
#include "cli/platform/platform.h"
#include "cli/platform/temporary_names.h"

namespace cli::platform {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N
// stands for; -1 for any other name.
int DescriptorNamed(std::string_view path) {
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const std::string_view folder : {"/proc/self/fd/", "/dev/fd/"}) {
        if (!path.starts_with(folder)) continue;
        const std::string_view digits = path.substr(folder.size());
        int descriptor = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return descriptor;
    }
    return -1;
}

std::string LinkText(const std::string& link) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t n = readlink(link.c_str(), text.data(), text.size());
        if (n < 0) return {};
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(2 * text.size());
    }
}

TFileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<TFileIdentity> RegularFileIdentity(int descriptor) {
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return IdentityOf(info);
}

[[noreturn]] void FailToLocate(const std::string& path) {
    throw TOutputError("Не удалось записать " + DisplayName(path) + ": " + LastErrorText() + ".");
}

TOutputPlace StandardDescriptor(int descriptor) {
    TOutputPlace place;
    place.Way = TWriteWay::Straight;
    place.Descriptor = descriptor;
    place.Exists = true;
    place.Identity = RegularFileIdentity(descriptor);
    return place;
}

// Only root may give a file away; anyone else keeps the new file as theirs,
// with the old group where they belong to it. Neither failure matters.
void TakeOwner(int fd, const TOutputPlace& replaced) {
    const auto group = static_cast<gid_t>(replaced.Group);
    if (fchown(fd, static_cast<uid_t>(replaced.Owner), group) == 0) return;
    [[maybe_unused]] const int groupOnly = fchown(fd, static_cast<uid_t>(-1), group);
}

}  // namespace

TOutputPlace LocateOutput(const std::string& path) {
    if (path == "-") return StandardDescriptor(1);
    std::string current = path;
    for (int links = 0;; ++links) {
        if (const int descriptor = DescriptorNamed(current); descriptor >= 0) return StandardDescriptor(descriptor);
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) FailToLocate(path);
            TOutputPlace place;
            place.Path = current;  // missing: made anew, a dangling link's target included
            return place;
        }
        if (S_ISLNK(info.st_mode)) {
            if (links == kMaxLinks) {
                errno = ELOOP;
                FailToLocate(path);
            }
            const std::string text = LinkText(current);
            if (text.empty()) FailToLocate(path);
            current = text.front() == '/' ? text : current.substr(0, current.rfind('/') + 1) + text;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            errno = EISDIR;
            FailToLocate(path);
        }
        TOutputPlace place;
        place.Path = current;
        place.Exists = true;
        if (!S_ISREG(info.st_mode)) {
            place.Way = TWriteWay::Straight;
            return place;
        }
        // Renaming over a file needs only the folder's permission; the file's
        // own says whether the user may change it.
        if (faccessat(AT_FDCWD, current.c_str(), W_OK, AT_EACCESS) != 0) FailToLocate(path);
        place.Identity = IdentityOf(info);
        place.Links = static_cast<std::uint64_t>(info.st_nlink);
        place.Permissions = static_cast<std::uint32_t>(info.st_mode & 07777);
        place.Owner = static_cast<std::int64_t>(info.st_uid);
        place.Group = static_cast<std::int64_t>(info.st_gid);
        return place;
    }
}

std::optional<TFileIdentity> InputIdentity(const std::string& path) {
    if (path == "-") return RegularFileIdentity(0);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return IdentityOf(info);
}

bool SameNewFile(const TOutputPlace& a, const TOutputPlace& b) {
    const TPathParts first = SplitPath(a.Path);
    const TPathParts second = SplitPath(b.Path);
    if (a.Exists || b.Exists || first.Name != second.Name) return false;
    const auto folder = [](const std::string& path) {
        struct stat info {};
        return stat(path.empty() ? "." : path.c_str(), &info) == 0 ? std::optional(IdentityOf(info)) : std::nullopt;
    };
    const auto firstFolder = folder(first.Folder);
    return firstFolder && firstFolder == folder(second.Folder);
}

std::FILE* CreateTemporaryFile(const std::string& temporary, const TOutputPlace& replaced) {
    // Private until it takes the old file's permissions; a new target gets
    // what the umask leaves of 0666, as any new file does.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaced.Exists ? 0600 : 0666);
    if (fd < 0) return nullptr;
    if (replaced.Exists) {
        // The owner first: changing it clears the set-user and set-group bits
        // that the mode then puts back.
        TakeOwner(fd, replaced);
        if (fchmod(fd, static_cast<mode_t>(replaced.Permissions)) != 0) {
            const int reason = errno;
            close(fd);
            unlink(temporary.c_str());
            errno = reason;
            return nullptr;
        }
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        close(fd);
        unlink(temporary.c_str());
    }
    return file;
}

std::FILE* OpenStraight(const TOutputPlace& place) {
    const int fd = place.Descriptor >= 0 ? fcntl(place.Descriptor, F_DUPFD_CLOEXEC, 0)
                                         : open(place.Path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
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
    unlink(path.c_str());
}

std::vector<std::string> FolderEntriesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix)) names.emplace_back(name);
    }
    closedir(dir);
    return names;
}

bool ProcessEnded(unsigned long process) {
    if (process == 0 || process > 0x7FFFFFFFul) return false;  // 0 would ask about our own process group
    return kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

}  // namespace cli::platform
