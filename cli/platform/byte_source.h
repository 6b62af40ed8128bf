// Where input comes from: raw bytes from a file, a pipe or a console, before
// they are decoded.
#pragma once

#include <cstddef>

namespace cli {

class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 only at the end. Throws TInputError
    // when the bytes cannot be read.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Text that reaches us already decoded (typed into a Windows console) is
    // UTF-8 whatever encoding was declared for files.
    virtual bool DeliversUtf8() const { return false; }
};

}  // namespace cli
