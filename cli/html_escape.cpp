// Escaping text for the preview page and drawing the game's colour tags.
#include "cli/html_escape.h"

#include "descr/shared/utf8.h"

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

void AppendEscapedHtml(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '\t':
            case '\n':
            case '\r':
                out.push_back(c);
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                if (byte < 0x20) {
                    descr::AppendUtf8(out, U'\u2400' + byte);
                } else if (byte == 0x7F) {
                    descr::AppendUtf8(out, U'\u2421');
                } else {
                    out.push_back(c);
                }
            }
        }
    }
}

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
