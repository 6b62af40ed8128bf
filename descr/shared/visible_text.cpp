// The symbols for control characters, and quoting.
#include "descr/shared/visible_text.h"

#include "descr/shared/utf8.h"

namespace descr {

void AppendVisibleText(std::string& out, std::string_view text) {
    // The runs between control characters go in whole: most text has none.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t picture = ControlPicture(static_cast<unsigned char>(text[i]));
        if (picture == 0) continue;
        out.append(text.substr(run, i - run));
        AppendUtf8(out, picture);
        run = i + 1;
    }
    out.append(text.substr(run));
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

// «text», its control characters shown as symbols, cut after `cut` bytes with "…".
std::string QuotedUpTo(std::string_view text, std::size_t cut) {
    std::string quoted;
    quoted.reserve(cut + std::string_view("«…»").size());
    quoted = "«";
    AppendVisibleText(quoted, text.substr(0, cut));
    if (cut < text.size()) quoted += "…";
    return quoted += "»";
}

}  // namespace

std::string Quoted(std::string_view text) {
    // As Excerpt cuts, without the copy it makes.
    return QuotedUpTo(text, Utf8CharactersOn(text, 0, kExcerptCharacters));
}

std::string QuotedFileName(std::string_view path) {
    return QuotedUpTo(path, path.size());
}

}  // namespace descr
