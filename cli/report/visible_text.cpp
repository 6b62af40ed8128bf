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

}  // namespace cli
