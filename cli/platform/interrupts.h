// Runs that are interrupted: Ctrl+C, a termination signal, a closed terminal
// or console. The run ends at once with a one-line message and the
// conventional status (128 + the signal: 130 for Ctrl+C), and the temporary
// files of unfinished outputs go with it.
#pragma once

#include <string>

namespace cli::platform {

// Once at start, before any temporary file is made. On POSIX also: a write
// past the file-size limit fails with an error of its own (EFBIG) instead of
// killing the program, and a reader of standard output that goes away ends
// the run quietly, the temporary files removed.
void InstallInterruptHandling();

// Remembers a temporary file to remove if the run is interrupted, in a table
// that the interruption reads without allocating; the slot is handed back
// with ForgetTemporaryFile once the file is renamed or removed. -1 when the
// table is full or the path too long for it: the file is then left to the
// next run's clean-up.
int RememberTemporaryFile(const std::string& path);
void ForgetTemporaryFile(int slot);

}  // namespace cli::platform
