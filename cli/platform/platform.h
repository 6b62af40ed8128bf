// What differs between Windows and the other systems: the command line,
// standard streams and consoles, and files named in UTF-8. Everything else in
// the program is portable and speaks UTF-8.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/platform/byte_source.h"

namespace cli::platform {

// The arguments after the program's name, in UTF-8 (on Windows read as UTF-16
// from the command line, whatever the console's code page).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard streams carry bytes unchanged (no CR LF translation on Windows).
void PrepareStandardStreams();

enum class TStream { Out, Err };

// UTF-8 text to standard output or error: a Windows console gets it as
// UTF-16 so that Cyrillic shows whatever the code page; a file or pipe gets the
// bytes as they are. Throws TOutputError when standard output cannot take the text.
void WriteStream(TStream stream, std::string_view utf8);
void FlushStream(TStream stream);
bool IsTerminal(TStream stream);
// Whether standard input is a terminal (on Windows a console) that waits for
// the user to type.
bool StandardInputIsTerminal();
// The keys that end typed input: "Ctrl+D", or "Ctrl+Z и Enter" on Windows.
std::string_view EndOfInputKeys();

std::unique_ptr<TByteSource> StandardInput();

// nullptr when the file cannot be opened; then LastErrorText() says why.
std::FILE* OpenForReading(const std::string& path);
// A file that did not exist before, opened for writing; nullptr when the name
// is taken or the file cannot be made.
std::FILE* CreateNewFile(const std::string& path);
// Writes what the system still holds of the file to the disk.
bool FlushToDisk(std::FILE* file);
// Puts `from` in the place of `to`, replacing a file that is there.
bool ReplaceFileWith(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path);
unsigned long ProcessId();

// Why the last file operation failed, in words for the user.
std::string LastErrorText();

}  // namespace cli::platform
