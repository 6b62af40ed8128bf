// The texts made from the table of options: the full --help, and the short
// reminder printed after a usage error.
#pragma once

#include <string_view>

namespace cli {

std::string_view HelpText();
std::string_view UsageText();

}  // namespace cli
