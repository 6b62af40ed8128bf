// Counts with their nouns, and lists of choices.
#include "cli/report/wording.h"

#include "descr/shared/utf8.h"

namespace cli {

std::string CountWith(std::uint64_t count, const descr::TNounForms& noun) {
    return descr::DescribeCount(count, noun);
}

std::string Bytes(std::uint64_t count) {
    return CountWith(count, descr::kByteNoun);
}

std::string VisibleControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            descr::AppendUtf8(shown, U'\u2400' + byte);
        } else if (byte == 0x7F) {
            descr::AppendUtf8(shown, U'\u2421');
        } else {
            shown.push_back(c);
        }
    }
    return shown;
}

std::string JoinChoices(std::span<const std::string> words, std::string_view between, std::string_view beforeLast) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) joined += i + 1 == words.size() ? beforeLast : between;
        joined += words[i];
    }
    return joined;
}

}  // namespace cli
