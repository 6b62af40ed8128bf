// Drawing a line of the game's markup as HTML.
#include "cli/preview/game_markup_html.h"

#include <cstdio>

#include "cli/preview/html_text.h"
#include "descr/game_markup.h"

namespace cli {

void AppendGameMarkupHtml(std::string& out, std::string_view line) {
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
            AppendEscapedHtml(out, run.Text);
            out += "</span>";
        } else {
            AppendEscapedHtml(out, run.Text);
        }
    }
}

}  // namespace cli
