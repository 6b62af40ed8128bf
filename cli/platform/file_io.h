// Opening the files the user names, "-" being standard input or output, and
// writing output files so that a run that fails leaves the old file as it was.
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

// When `path` is standard input and that is a terminal, one line on standard
// error: that `what` is read from it, the keys that end it and where the help
// is; a program waiting for typed text otherwise looks hung.
void HintAtTypedInput(const std::string& path, std::string_view what);

// Where generated text goes.
class TOutputTarget {
public:
    virtual ~TOutputTarget() = default;
    virtual void Write(std::string_view bytes) = 0;
    // Everything is written: a file now takes the place of the old one. A
    // target destroyed without Commit leaves no trace of the unfinished run.
    virtual void Commit() = 0;
};

// Standard output for "-"; otherwise a temporary file beside `path` that
// replaces it on Commit.
std::unique_ptr<TOutputTarget> OpenOutput(const std::string& path);

}  // namespace cli
