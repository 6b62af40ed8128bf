// Finding the game's placeholders in a piece of text.
#include "cli/preview/game_placeholders.h"

namespace cli {

namespace {

// An object's code: four letters or digits.
constexpr std::size_t kObjectCodeSize = 4;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The size of "<AHbb,DataA1>", "<A003:ANcl,HeroDur1>" or "<AIrn,DataA1,%>"
// at `at` (a '<'), or 0 when none is there.
std::size_t FieldReferenceSize(std::string_view text, std::size_t at) {
    std::size_t pos = at + 1;
    const auto objectCode = [&] {
        for (std::size_t i = 0; i < kObjectCodeSize; ++i, ++pos) {
            if (pos >= text.size() || !(IsAsciiLetter(text[pos]) || IsAsciiDigit(text[pos]))) return false;
        }
        return true;
    };
    const auto take = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };
    if (!objectCode()) return 0;
    if (take(':') && !objectCode()) return 0;
    if (!take(',')) return 0;
    // The field: a letter, then letters and digits (DataA1, HeroDur1, Cool1).
    if (pos >= text.size() || !IsAsciiLetter(text[pos])) return 0;
    while (pos < text.size() && (IsAsciiLetter(text[pos]) || IsAsciiDigit(text[pos]))) ++pos;
    if (take(',') && !take('%')) return 0;
    return take('>') ? pos - at : 0;
}

// The size of "%d", "%i", "%u", "%f" or "%.2f" at `at` (a '%'), or 0.
std::size_t NumberSize(std::string_view text, std::size_t at) {
    std::size_t pos = at + 1;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t digits = ++pos;
        while (pos < text.size() && IsAsciiDigit(text[pos])) ++pos;
        if (pos == digits) return 0;
    }
    if (pos >= text.size()) return 0;
    const char conversion = text[pos];
    const bool precision = pos > at + 1;
    if (conversion == 'f' || (!precision && (conversion == 'd' || conversion == 'i' || conversion == 'u')))
        return pos + 1 - at;
    return 0;
}

}  // namespace

std::optional<TGamePlaceholder> FindGamePlaceholder(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find_first_of("<%", from); at != std::string_view::npos;
         at = text.find_first_of("<%", at + 1)) {
        if (text[at] == '<') {
            if (const std::size_t size = FieldReferenceSize(text, at))
                return TGamePlaceholder{at, size, TGamePlaceholder::TKind::FieldReference};
        } else if (at + 1 < text.size() && text[at + 1] == '%') {
            ++at;  // "%%": a percent sign
        } else if (const std::size_t size = NumberSize(text, at)) {
            return TGamePlaceholder{at, size, TGamePlaceholder::TKind::Number};
        }
    }
    return std::nullopt;
}

}  // namespace cli
