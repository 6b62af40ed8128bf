// Reading a finished line as the game draws it: "|n" breaks the line, and so
// does a line break typed into it (CR LF, a lone LF or a lone CR); "|c" or
// "|C" with eight hex digits AARRGGBB starts the colour RRGGBB, "|r" or "|R"
// goes back to the default colour, and everything else is text, shown as
// typed, but for the control characters left in it, a tab among them, which
// are drawn as the symbols that stand for them (ControlPicture,
// descr/shared/utf8.h). The preview page, the window's hint and the check all
// read the markup through this one place, so that the page and the hint draw
// a line alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace descr {

// What a '|' and the bytes after it mean to the game.
enum class TMarkupTag {
    None,          // no tag: the '|' is text
    LineBreak,     // |n
    Colour,        // |c or |C and eight hex digits
    ColourEnd,     // |r or |R
    BrokenColour,  // |c or |C without eight hex digits after it: drawn as text
};

inline constexpr std::size_t kColourTagSize = 10;  // "|c" and AARRGGBB

// The tag that begins at `line[at]`, which must be '|'.
TMarkupTag TagAt(std::string_view line, std::size_t at);

// A piece of the line as it is drawn: text in one colour, or a line break.
// Text holds no CR or LF: each is a break of its own.
struct TMarkupRun {
    enum class TKind { Text, LineBreak };

    TKind Kind = TKind::Text;
    std::string_view Text;   // the bytes as typed (never empty for text; "|n", CR LF, LF or CR for a break)
    bool Coloured = false;   // false: the default colour
    std::uint32_t Rgb = 0;   // 0xRRGGBB while Coloured; the alpha pair is not drawn
    std::size_t Offset = 0;  // where the run begins in the line, in bytes
};

// Reads a line run by run, so that whoever draws only the start of a long
// line reads only that. A colour tag or its end makes no run of its own; a
// colour never ended runs on to the end of the line, across its breaks.
class TGameMarkupReader {
public:
    explicit TGameMarkupReader(std::string_view line) : line_(line) {}

    // The next run into `run`; false at the end of the line.
    bool Next(TMarkupRun& run);
    // The bytes read so far.
    std::size_t Offset() const { return pos_; }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
    bool coloured_ = false;
    std::uint32_t rgb_ = 0;
};

// Every run of the line, in order.
std::vector<TMarkupRun> ReadGameMarkup(std::string_view line);

}  // namespace descr
