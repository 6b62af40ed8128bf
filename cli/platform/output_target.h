// Where generated text goes: standard output, a device written as it comes,
// or a file that is replaced only when the whole output is written, so that
// a run that fails or is interrupted leaves the old file as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/platform/output_files.h"

namespace cli {

class TOutputTarget {
public:
    virtual ~TOutputTarget() = default;
    virtual void Write(std::string_view bytes) = 0;
    // Everything is written: a file now takes the place of the old one. A
    // target destroyed without Commit leaves no trace of the unfinished run.
    virtual void Commit() = 0;
};

// How the output named `path` will be written. Throws TOutputError for what
// cannot be written safely: a folder, or a file with several hard links
// (replacing it would part it from its other names, and writing over it
// would leave it broken if the run stopped half-way).
platform::TOutputPlace PlanOutput(const std::string& path);

// Standard output for "-"; a device, pipe or console written straight into;
// otherwise a temporary file beside the file the name's links end at, which
// takes that file's place on Commit. Temporary files of the same target that
// killed runs left behind are removed first.
std::unique_ptr<TOutputTarget> OpenOutput(const std::string& path);

}  // namespace cli
