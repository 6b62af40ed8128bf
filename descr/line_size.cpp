// Counting a UTF-8 line and saying its size in Russian.
#include "descr/line_size.h"

namespace descr {

namespace {

// Between groups of three digits; no-break, so a number never splits.
constexpr std::string_view kThousandsSeparator = "\u00A0";

// A noun's three forms: after 1 (and 21, 31, ...), after 2 to 4 (and 22 to
// 24, ...), and after the rest, including 11 to 14.
struct TNounForms {
    std::string_view One;
    std::string_view Few;
    std::string_view Many;
};

constexpr TNounForms kBytes = {"байт", "байта", "байт"};
constexpr TNounForms kCharacters = {"символ", "символа", "символов"};

std::string_view FormFor(std::size_t count, const TNounForms& noun) {
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return noun.Many;
    if (last == 1) return noun.One;
    if (last >= 2 && last <= 4) return noun.Few;
    return noun.Many;
}

std::string GroupedNumber(std::size_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += kThousandsSeparator;
        grouped += digits[i];
    }
    return grouped;
}

std::string Counted(std::size_t count, const TNounForms& noun) {
    return GroupedNumber(count) + " " + std::string(FormFor(count, noun));
}

}  // namespace

TLineSize MeasureLine(std::string_view line) {
    TLineSize size{line.size(), 0};
    // Every byte but a continuation byte (10xxxxxx) begins a character.
    for (const char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++size.Characters;
    return size;
}

std::string DescribeLineSize(std::string_view line) {
    const TLineSize size = MeasureLine(line);
    return Counted(size.Bytes, kBytes) + ", " + Counted(size.Characters, kCharacters);
}

}  // namespace descr
