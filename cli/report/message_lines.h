// Lines for standard error: each starts with the program's name, so that a
// message is told apart from the output wherever the two streams meet.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::string_view kMessagePrefix = "lorvane-cli: ";

// "lorvane-cli: message\n"
inline std::string MessageLine(std::string_view message) {
    std::string line;
    line.reserve(kMessagePrefix.size() + message.size() + 1);
    return line.append(kMessagePrefix).append(message).append("\n");
}

// The same line made when the program is built, for the interrupt handlers,
// which may not allocate.
template <std::size_t N>
struct TFixedMessageLine {
    std::array<char, kMessagePrefix.size() + N> Text{};  // N - 1 characters, the line break and no NUL

    constexpr explicit TFixedMessageLine(const char (&message)[N]) {
        std::size_t at = 0;
        for (const char c : kMessagePrefix) Text[at++] = c;
        for (std::size_t i = 0; i + 1 < N; ++i) Text[at++] = message[i];
        Text[at] = '\n';
    }
    constexpr std::string_view View() const { return {Text.data(), Text.size()}; }
};

}  // namespace cli
