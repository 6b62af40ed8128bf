// Progress of a long table run: on standard error, only when it is a
// terminal, and only once the run has taken more than about a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

class TProgress {
public:
    explicit TProgress(bool toTerminal);

    void Advance(std::uint64_t rows);
    // Messages go out with the progress line out of their way.
    void Message(std::string_view lines);
    void Finish();

private:
    void Clear();

    using TClock = std::chrono::steady_clock;
    bool enabled_;
    TClock::time_point start_;
    TClock::time_point lastShown_;
    std::uint64_t rows_ = 0;
    std::size_t shownWidth_ = 0;
};

}  // namespace cli
