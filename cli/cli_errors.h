// The kinds of failure that end a run, and the exit statuses.
#pragma once

#include <stdexcept>
#include <string>

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputError = 1;  // an input or output that cannot be used, or a failed row
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOverLimit = 3;
inline constexpr int kExitProblems = 4;  // with --strict: the check found problems

// The command line itself is wrong: the short usage line follows the message.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input file, an entry or the table cannot be used.
class TInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The output (standard output, the console or an output file) cannot be
// written; it ends the run as an input error does.
class TOutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace cli
