// Text made safe for an HTML page: nothing a user typed can become markup of
// the page.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Escapes & < > " ' and shows control characters other than tab and line
// breaks as their visible symbols (U+2400 and on), so that every character of
// the text appears as itself.
void AppendEscapedHtml(std::string& out, std::string_view text);

}  // namespace cli
