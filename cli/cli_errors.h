// The kinds of failure that end a run, and the exit statuses.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputError = 1;  // an input or output that cannot be used, or a failed row
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOverLimit = 3;
inline constexpr int kExitProblems = 4;  // with --strict: the check found problems

// Each exit status with what it means, as --help tells them.
struct TExitStatusMeaning {
    int Status;
    std::string_view Meaning;
};
inline constexpr TExitStatusMeaning kExitStatusMeanings[] = {
    {kExitSuccess, "готово"},
    {kExitInputError, "ошибка во входных данных"},
    {kExitUsage, "неверная командная строка"},
    {kExitOverLimit, "есть результаты длиннее --max-bytes"},
    {kExitProblems, "есть замечания проверки и задан --strict"},
};
// When a run has several reasons to end, the one first here decides.
inline constexpr int kExitPrecedence[] = {kExitInputError, kExitProblems, kExitOverLimit};

// A failure with its message for the user. The message may quote the user's
// text, NUL bytes and all, so it is kept whole: what() stops at the first NUL.
class TCliError : public std::runtime_error {
public:
    explicit TCliError(std::string message) : std::runtime_error(message), message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The command line itself is wrong: the short usage line follows the message.
class TUsageError : public TCliError {
public:
    using TCliError::TCliError;
};

// An input file, an entry or the table cannot be used.
class TInputError : public TCliError {
public:
    using TCliError::TCliError;
};

// The output (standard output, the console or an output file) cannot be
// written; it ends the run as an input error does.
class TOutputError : public TCliError {
public:
    using TCliError::TCliError;
};

}  // namespace cli
