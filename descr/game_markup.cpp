// The game's tags and the runs of text between them.
#include "descr/game_markup.h"

#include <array>

namespace descr {

namespace {

constexpr int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Which bytes are hex digits, looked up rather than worked out: a line may
// hold many colour tags, each with eight digits to read.
constexpr std::array<bool, 256> MakeHexDigits() {
    std::array<bool, 256> digits{};
    for (int c = 0; c < 256; ++c) digits[static_cast<std::size_t>(c)] = HexValue(static_cast<char>(c)) >= 0;
    return digits;
}

constexpr auto kHexDigits = MakeHexDigits();

// RRGGBB of a colour tag that TagAt has checked.
std::uint32_t TagColour(std::string_view line, std::size_t at) {
    std::uint32_t rgb = 0;
    for (std::size_t i = at + 4; i < at + kColourTagSize; ++i)
        rgb = (rgb << 4) | static_cast<std::uint32_t>(HexValue(line[i]));
    return rgb;
}

bool DrawsNothingOrBreaks(TMarkupTag tag) {
    return tag == TMarkupTag::LineBreak || tag == TMarkupTag::Colour || tag == TMarkupTag::ColourEnd;
}

// The size of the line break at `line[at]`: 2 for CR LF, 1 for a lone LF or
// CR, 0 for any other byte.
std::size_t LineBreakSize(std::string_view line, std::size_t at) {
    if (line[at] == '\r') return at + 1 < line.size() && line[at + 1] == '\n' ? 2 : 1;
    return line[at] == '\n' ? 1 : 0;
}

// Where the next text run that begins at `from` ends: at a line break, at
// a tag that breaks the line or changes the colour, or at the end of the
// line. A '|' of no such tag is text.
std::size_t TextRunEnd(std::string_view line, std::size_t from) {
    for (std::size_t at = from; at < line.size(); ++at) {
        if (line[at] == '\n' || line[at] == '\r') return at;
        if (line[at] == '|' && DrawsNothingOrBreaks(TagAt(line, at))) return at;
    }
    return line.size();
}

}  // namespace

TMarkupTag TagAt(std::string_view line, std::size_t at) {
    if (at + 1 >= line.size()) return TMarkupTag::None;
    switch (line[at + 1]) {
        case 'n':
            return TMarkupTag::LineBreak;
        case 'r':
        case 'R':
            return TMarkupTag::ColourEnd;
        case 'c':
        case 'C':
            if (line.size() - at < kColourTagSize) return TMarkupTag::BrokenColour;
            for (std::size_t i = at + 2; i < at + kColourTagSize; ++i) {
                if (!kHexDigits[static_cast<unsigned char>(line[i])]) return TMarkupTag::BrokenColour;
            }
            return TMarkupTag::Colour;
        default:
            return TMarkupTag::None;
    }
}

bool TGameMarkupReader::Next(TMarkupRun& run) {
    while (pos_ < line_.size()) {
        if (const std::size_t size = LineBreakSize(line_, pos_)) {
            run = {TMarkupRun::TKind::LineBreak, line_.substr(pos_, size), coloured_, rgb_, pos_};
            pos_ += size;
            return true;
        }
        const TMarkupTag tag = line_[pos_] == '|' ? TagAt(line_, pos_) : TMarkupTag::None;
        if (tag == TMarkupTag::Colour) {
            coloured_ = true;
            rgb_ = TagColour(line_, pos_);
            pos_ += kColourTagSize;
            continue;
        }
        if (tag == TMarkupTag::ColourEnd) {
            coloured_ = false;
            pos_ += 2;
            continue;
        }
        if (tag == TMarkupTag::LineBreak) {
            run = {TMarkupRun::TKind::LineBreak, line_.substr(pos_, 2), coloured_, rgb_, pos_};
            pos_ += 2;
            return true;
        }
        const std::size_t end = TextRunEnd(line_, pos_ + 1);
        run = {TMarkupRun::TKind::Text, line_.substr(pos_, end - pos_), coloured_, rgb_, pos_};
        pos_ = end;
        return true;
    }
    return false;
}

std::vector<TMarkupRun> ReadGameMarkup(std::string_view line) {
    std::vector<TMarkupRun> runs;
    TGameMarkupReader reader(line);
    for (TMarkupRun run; reader.Next(run);) runs.push_back(run);
    return runs;
}

}  // namespace descr
