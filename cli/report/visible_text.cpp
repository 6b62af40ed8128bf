// The symbols for control characters.
#include "cli/report/visible_text.h"

#include "descr/shared/utf8.h"

namespace cli {

void AppendVisibleText(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (const char32_t picture = descr::ControlPicture(static_cast<unsigned char>(c))) {
            descr::AppendUtf8(out, picture);
        } else {
            out.push_back(c);
        }
    }
}

std::string VisibleControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    AppendVisibleText(shown, text);
    return shown;
}

std::string Excerpt(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character begins at every byte but a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == kExcerptCharacters) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

}  // namespace cli
