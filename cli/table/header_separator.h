// Telling a table's separator from its header row alone: the separator that
// occurs most often there outside quoted cells. A quote opens a quoted cell
// only where the reader would take it as one, at the start of a cell; a quote
// that the row leaves open does not pull the rows after it into the count.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/table/csv_dialect.h"

namespace cli {

class THeaderSeparator {
public:
    // Reads on through the table's text from where the last call stopped;
    // true once the header row has ended.
    bool Feed(std::string_view more);

    // The separator, from the whole row, or from its first line when a quote
    // in it is still open (the row then never ended properly); nothing for a
    // row with none. Throws TInputError when two separators occur equally
    // often, asking for --sep.
    std::optional<char> Separator() const;

private:
    using TCounts = std::array<std::size_t, kCsvSeparators.size()>;

    TCsvCell cell_ = TCsvCell::Start;
    TCounts counts_{};
    std::optional<TCounts> firstLine_;  // the counts when a line break inside quotes came first
};

}  // namespace cli
