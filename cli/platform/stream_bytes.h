// The byte side of the standard streams, the same on every system: the C
// streams, written as they are, with a message when standard output fails.
#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "cli/platform/platform.h"

namespace cli::platform {

std::FILE* StreamFile(TStream stream);

// Throws TOutputError when standard output cannot take the bytes; a failing
// standard error has nowhere left to say so, and is let be.
void WriteStreamBytes(TStream stream, std::string_view bytes);

// Standard input read as it comes: a file or a pipe.
std::unique_ptr<TByteSource> StandardInputBytes();

}  // namespace cli::platform
