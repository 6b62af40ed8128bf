// Writing a table as spreadsheets read it back (csv_dialect.h): a cell is put
// in quotes, its quotes doubled, when it holds the separator, a quote or a
// line break; every other cell is written as it is.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cli {

class TTableWriter {
public:
    TTableWriter(char separator, std::string_view lineEnd);

    // Appends the cell, after a separator unless it is the row's first.
    void AppendCell(std::string& out, std::string_view cell, bool first) const;
    void EndRow(std::string& out) const { out.append(lineEnd_); }

private:
    bool NeedsQuotes(std::string_view cell) const;

    char separator_;
    std::string lineEnd_;
    std::array<bool, 256> needsQuotes_{};
};

}  // namespace cli
