// The symbols for control characters, and quoting.
#include "descr/shared/visible_text.h"

#include "descr/shared/utf8.h"

namespace descr {

void AppendVisibleText(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (const char32_t picture = ControlPicture(static_cast<unsigned char>(c))) {
            AppendUtf8(out, picture);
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
    const std::size_t cut = Utf8CharactersOn(text, 0, kExcerptCharacters);
    return cut < text.size() ? std::string(text.substr(0, cut)) + "…" : std::string(text);
}

namespace {

std::string QuotedWhole(std::string_view text) {
    std::string quoted = "«";
    AppendVisibleText(quoted, text);
    return quoted += "»";
}

}  // namespace

std::string Quoted(std::string_view text) {
    return QuotedWhole(Excerpt(text));
}

std::string QuotedFileName(std::string_view path) {
    return QuotedWhole(path);
}

}  // namespace descr
