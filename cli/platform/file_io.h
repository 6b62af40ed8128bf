// Opening the input files the user names, "-" being standard input, and
// naming them in messages. Output files are output_target.h.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "cli/platform/byte_source.h"

namespace cli {

// «name», or the words for standard input.
std::string DisplayName(const std::string& path);

std::unique_ptr<TByteSource> OpenInput(const std::string& path);

}  // namespace cli
