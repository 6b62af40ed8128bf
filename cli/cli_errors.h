// The two kinds of failure that end a run, each with its exit status, and the
// statuses themselves.
#pragma once

#include <stdexcept>
#include <string>

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputError = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOverLimit = 3;

// The command line itself is wrong: the short usage line follows the message.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input or output file, an entry or the table cannot be used.
class TInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace cli
