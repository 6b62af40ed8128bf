// Drawing a line of the game's markup as HTML.
#include "cli/preview/game_markup_html.h"

#include "cli/preview/html_text.h"

namespace cli {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsColourTag(std::string_view text, std::size_t at) {
    if (text.size() - at < 10 || text[at + 1] != 'c') return false;
    for (std::size_t i = at + 2; i < at + 10; ++i) {
        if (!IsHexDigit(text[i])) return false;
    }
    return true;
}

}  // namespace

void AppendGameMarkupHtml(std::string& out, std::string_view line) {
    bool colourOpen = false;
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '|' || i + 1 == line.size()) continue;
        const char tag = line[i + 1];
        const bool colour = IsColourTag(line, i);
        if (tag != 'n' && tag != 'r' && !colour) continue;
        AppendEscapedHtml(out, line.substr(plainStart, i - plainStart));
        if (tag == 'n') {
            out += "<br>";
            i += 1;
        } else if (tag == 'r') {
            if (colourOpen) out += "</span>";
            colourOpen = false;
            i += 1;
        } else {
            if (colourOpen) out += "</span>";
            // Only the eight checked hex digits reach the attribute; the alpha pair is not drawn.
            out += "<span class=\"c\" style=\"color:#";
            out.append(line.substr(i + 4, 6));
            out += "\">";
            colourOpen = true;
            i += 9;
        }
        plainStart = i + 1;
    }
    AppendEscapedHtml(out, line.substr(plainStart));
    if (colourOpen) out += "</span>";
}

}  // namespace cli
