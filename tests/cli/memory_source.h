// Bytes from memory as a TByteSource, handed out a few at a time when asked,
// so that the readers meet every piece boundary a large file would give them.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "cli/decoding/input_decoding.h"

class TMemorySource : public cli::TByteSource {
public:
    explicit TMemorySource(std::string bytes, std::size_t piece = std::string::npos)
        : bytes_(std::move(bytes)), piece_(piece) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, piece_, bytes_.size() - at_});
        std::memcpy(buffer, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t at_ = 0;
};
