// Counts with their nouns, and lists of choices.
#include "cli/report/wording.h"

namespace cli {

std::string CountWith(std::uint64_t count, const descr::TNounForms& noun) {
    return descr::DescribeCount(count, noun);
}

std::string Bytes(std::uint64_t count) {
    return CountWith(count, descr::kByteNoun);
}

std::string Number(std::uint64_t number) {
    return descr::GroupedNumber(number);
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
