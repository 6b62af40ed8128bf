// What the operating system says about the files the user names as outputs,
// and the steps of writing one: looking at the target through its links,
// making a temporary file beside it that takes the old one's permissions,
// putting it in the target's place, and finding the temporary files that
// runs which were killed left behind.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cli::platform {

// The same file however it is named: device and file number on POSIX, volume
// serial and file index on Windows.
struct TFileIdentity {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;
    bool operator==(const TFileIdentity&) const = default;
};

enum class TWriteWay {
    // A regular file, or none yet: a temporary file beside it takes its place.
    Replace,
    // A device, a pipe, a console or a standard stream: written as the
    // output comes, with no temporary file and no rename.
    Straight,
};

struct TOutputPlace {
    TWriteWay Way = TWriteWay::Replace;
    // Replace: the file the links end at, replaced or created. Straight: the
    // name to open.
    std::string Path;
    // Straight into a descriptor that is already open (/dev/stdout and the
    // like on POSIX, so that an appending shell redirection goes on appending).
    int Descriptor = -1;
    bool Exists = false;
    // Of a regular file there already, or of standard output when it is one.
    std::optional<TFileIdentity> Identity;
    std::uint64_t Links = 1;
    // POSIX: the permission bits and owner the replacement takes over.
    std::uint32_t Permissions = 0;
    std::int64_t Owner = -1;
    std::int64_t Group = -1;
};

// Where the output named `path` goes ("-" is standard output). Throws
// TOutputError, naming `path`, for a folder, a chain of links that never ends
// or a target that cannot be looked at.
TOutputPlace LocateOutput(const std::string& path);

// The identity of an input ("-" is standard input) when it is a regular file.
std::optional<TFileIdentity> InputIdentity(const std::string& path);

// Whether two places for files not made yet are the same: the same folder
// and the same name, as the file system compares names.
bool SameNewFile(const TOutputPlace& a, const TOutputPlace& b);

// A new file `temporary` for writing, with the permission bits and owner of
// the file it will replace, where the process may set them. nullptr, with
// the reason in errno, when it cannot be made.
std::FILE* CreateTemporaryFile(const std::string& temporary, const TOutputPlace& replaced);

// The target of a Straight place opened for writing; nullptr, with errno, on failure.
std::FILE* OpenStraight(const TOutputPlace& place);

// Writes what the system still holds of the file to the disk.
bool FlushToDisk(std::FILE* file);
// Puts `from` in the place of `to`, replacing a file that is there (on
// Windows keeping the replaced file's attributes and permissions).
bool ReplaceFileWith(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);

// Names in `folder` ("" for the current one) that start with `prefix`; none
// when the folder cannot be read.
std::vector<std::string> FolderEntriesStartingWith(const std::string& folder, const std::string& prefix);

// Whether no process with this number runs any more.
bool ProcessEnded(unsigned long process);

}  // namespace cli::platform
