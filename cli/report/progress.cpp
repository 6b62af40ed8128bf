// The progress line, redrawn in place a few times a second.
#include "cli/report/progress.h"

#include <string>

#include "cli/platform/platform.h"
#include "cli/report/wording.h"
#include "cli/report/message_lines.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedraw = std::chrono::milliseconds(250);
}  // namespace

TProgress::TProgress(bool toTerminal) : enabled_(toTerminal), start_(TClock::now()), lastShown_(start_) {}

void TProgress::Advance(std::uint64_t rows) {
    rows_ += rows;
    if (!enabled_) return;
    const auto now = TClock::now();
    if (now - start_ < kQuietStart || now - lastShown_ < kRedraw) return;
    lastShown_ = now;
    const std::string line = std::string(kMessagePrefix) + "обработано строк: " + Number(rows_);
    platform::WriteStream(platform::TStream::Err, "\r" + line);
    shownWidth_ = descr::CountCharacters(line);
}

void TProgress::Message(std::string_view lines) {
    if (lines.empty()) return;
    Clear();
    platform::WriteStream(platform::TStream::Err, lines);
}

void TProgress::Finish() {
    Clear();
}

void TProgress::Clear() {
    if (shownWidth_ == 0) return;
    std::string blank(shownWidth_ + 2, ' ');
    blank.front() = blank.back() = '\r';
    platform::WriteStream(platform::TStream::Err, blank);
    shownWidth_ = 0;
}

}  // namespace cli
