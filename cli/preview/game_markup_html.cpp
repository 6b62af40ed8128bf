// Drawing a line of the game's markup as HTML.
#include "cli/preview/game_markup_html.h"

#include <cstdio>

#include "cli/preview/game_placeholders.h"
#include "cli/preview/html_text.h"
#include "descr/game_markup.h"

namespace cli {

namespace {

// The run's text, escaped, each placeholder in a chip.
std::size_t AppendRunText(std::string& out, std::string_view text) {
    std::size_t found = 0;
    std::size_t from = 0;
    while (const auto placeholder = FindGamePlaceholder(text, from)) {
        AppendEscapedHtml(out, text.substr(from, placeholder->Offset - from));
        out += placeholder->Kind == TGamePlaceholder::TKind::FieldReference
                   ? "<span class=\"ph\" title=\"Игра подставит сюда значение поля объекта\">"
                   : "<span class=\"ph\" title=\"Игра подставит сюда число\">";
        AppendEscapedHtml(out, text.substr(placeholder->Offset, placeholder->Size));
        out += "</span>";
        from = placeholder->Offset + placeholder->Size;
        ++found;
    }
    AppendEscapedHtml(out, text.substr(from));
    return found;
}

}  // namespace

std::size_t AppendGameMarkupHtml(std::string& out, std::string_view line) {
    std::size_t placeholders = 0;
    descr::TGameMarkupReader reader(line);
    for (descr::TMarkupRun run; reader.Next(run);) {
        if (run.Kind == descr::TMarkupRun::TKind::LineBreak) {
            out += "<br>";
        } else if (run.Coloured) {
            // Only the colour the reader took from the tag's hex digits reaches the attribute.
            char colour[8];
            std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(run.Rgb & 0xFFFFFF));
            out += "<span class=\"c\" style=\"color:#";
            out += colour;
            out += "\">";
            placeholders += AppendRunText(out, run.Text);
            out += "</span>";
        } else {
            placeholders += AppendRunText(out, run.Text);
        }
    }
    return placeholders;
}

}  // namespace cli
