// Opening the input files the user names, "-" being standard input, and
// naming them in messages. Output files are output_target.h.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "cli/platform/byte_source.h"

namespace cli {

// The file as messages name it: «name» whole (descr::QuotedFileName), or
// the words for standard input.
std::string DisplayName(const std::string& path);

std::unique_ptr<TByteSource> OpenInput(const std::string& path);

// When `path` is standard input and that is a terminal, one line on standard
// error: that `what` is read from it, the keys that end it and where the help
// is; a program waiting for typed text otherwise looks hung.
void HintAtTypedInput(const std::string& path, std::string_view what);

}  // namespace cli
