// Numbers grouped in thousands and the Russian plural forms.
#include "descr/shared/counts.h"

namespace descr {

namespace {

// Between groups of three digits; no-break, so a number never splits.
constexpr std::string_view kThousandsSeparator = "\u00A0";

// Appends "6 272 байта": the number, grouped in thousands, and the noun.
void AppendCounted(std::string& out, std::uint64_t count, const TNounForms& noun) {
    char digits[20];  // enough for any 64-bit count
    int length = 0;
    for (std::uint64_t rest = count; length == 0 || rest > 0; rest /= 10)
        digits[length++] = static_cast<char>('0' + rest % 10);
    for (int i = length - 1; i >= 0; --i) {
        out += digits[i];
        if (i > 0 && i % 3 == 0) out += kThousandsSeparator;
    }
    out += ' ';
    out += NounFormFor(count, noun);
}

}  // namespace

std::string_view NounFormFor(std::uint64_t count, const TNounForms& noun) {
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return noun.Many;
    if (last == 1) return noun.One;
    if (last >= 2 && last <= 4) return noun.Few;
    return noun.Many;
}

std::string DescribeCount(std::uint64_t count, const TNounForms& noun) {
    std::string described;
    AppendCounted(described, count, noun);
    return described;
}

}  // namespace descr
