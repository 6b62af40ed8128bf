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
            default:
                // The page keeps white space as it is: a real line break, CR
                // or tab would break or move the line. A tooltip's line
                // breaks come as the markup reader's breaks instead.
                if (const char32_t picture = descr::ControlPicture(static_cast<unsigned char>(c))) {
                    descr::AppendUtf8(out, picture);
                } else {
                    out.push_back(c);
                }
        }
    }
}

}  // namespace cli
