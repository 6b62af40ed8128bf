// Escaping text for the preview page.
#include "cli/preview/html_text.h"

#include "descr/shared/utf8.h"

namespace cli {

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

}  // namespace cli
