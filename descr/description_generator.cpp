// The three steps of the generator: join, apply the variables, swap look-alikes.
#include "descr/description_generator.h"

#include <array>
#include <utility>

#include "descr/name_search.h"
#include "descr/variable_entry.h"

namespace descr {

std::string JoinDescrLines(std::span<const std::string_view> lines, bool replaceToN) {
    constexpr std::string_view kLineTag = "|n";
    std::size_t size = 0;
    for (const auto line : lines) size += line.size() + kLineTag.size();
    std::string joined;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined.append(lines[i]);
        if (replaceToN && i + 1 < lines.size()) joined.append(kLineTag);
    }
    return joined;
}

TDescrResult ApplyVariables(std::string text, const TVariableList& variables) {
    std::string spare;
    for (std::size_t i = 0; i < variables.Count(); ++i) {
        const auto [name, value] = SplitVariableEntry(variables.Get(i));
        switch (ReplaceAllOccurrences(text, name, value, kMaxDescrSize, spare)) {
            case TReplaceOutcome::None:
                break;
            case TReplaceOutcome::Replaced:
                std::swap(text, spare);
                break;
            case TReplaceOutcome::TooLong:
                return {std::string{}, kMsgDescrTooLong};
        }
    }
    return {std::move(text), {}};
}

namespace {

// The look-alikes, by the second UTF-8 byte of the Cyrillic letter: U+0410 to
// U+043F are D0 90..D0 BF, U+0440 to U+044F are D1 80..D1 8F.
struct TLookAlikeTable {
    std::array<char, 64> afterD0{};  // index: second byte - 0x80; 0 = keep
    std::array<char, 64> afterD1{};
};

constexpr TLookAlikeTable MakeLookAlikeTable() {
    struct TPair {
        char16_t cyrillic;
        char latin;
    };
    constexpr TPair kPairs[] = {
        {u'а', 'a'}, {u'А', 'A'}, {u'е', 'e'}, {u'о', 'o'}, {u'р', 'p'}, {u'с', 'c'},
        {u'Н', 'H'}, {u'В', 'B'}, {u'М', 'M'}, {u'С', 'C'}, {u'Х', 'X'}, {u'х', 'x'},
        {u'К', 'K'}, {u'О', 'O'}, {u'Т', 'T'}, {u'Р', 'P'}, {u'Е', 'E'},
    };
    TLookAlikeTable table;
    for (const auto& pair : kPairs) {
        const unsigned lead = 0xC0 | (pair.cyrillic >> 6);
        const unsigned trail = 0x80 | (pair.cyrillic & 0x3F);
        (lead == 0xD0 ? table.afterD0 : table.afterD1)[trail - 0x80] = pair.latin;
    }
    return table;
}

constexpr TLookAlikeTable kLookAlikes = MakeLookAlikeTable();

}  // namespace

std::string ReplaceLookAlikes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead == 0xD0 || lead == 0xD1) && i + 1 < text.size()) {
            const auto trail = static_cast<unsigned char>(text[i + 1]);
            if (trail >= 0x80 && trail <= 0xBF) {
                const char latin = (lead == 0xD0 ? kLookAlikes.afterD0 : kLookAlikes.afterD1)[trail - 0x80];
                if (latin != 0) {
                    out.push_back(latin);
                    ++i;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

TDescrResult GenerateDescription(std::span<const std::string_view> lines, const TVariableList& variables,
                                 TDescrOptions options) {
    auto applied = ApplyVariables(JoinDescrLines(lines, options.ReplaceToN), variables);
    if (applied.Ok() && options.ExtendDescr) applied.Text = ReplaceLookAlikes(applied.Text);
    return applied;
}

}  // namespace descr
