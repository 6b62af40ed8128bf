// Text made safe for an HTML page: nothing a user typed can become markup of
// the page.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Escapes & < > " ' and shows every control character, tab, CR and line
// feed included, as its visible symbol (U+2400 and on), so that every
// character of the text appears as itself.
void AppendEscapedHtml(std::string& out, std::string_view text);

}  // namespace cli
