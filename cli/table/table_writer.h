// Writing a table as spreadsheets read it back (csv_dialect.h): a cell is put
// in quotes, its quotes doubled, when it holds the separator, a quote or a
// line break; every other cell is written as it is.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cli/table/csv_dialect.h"

namespace cli {

class TTableWriter {
public:
    TTableWriter(char separator, std::string_view lineEnd);

    // Hands the cell to `write` in pieces, after a separator unless it is the
    // row's first: a cell of any size is written with no copy of it made.
    template <class TWrite>
    void WriteCell(TWrite&& write, std::string_view cell, bool first) const {
        if (!first) write(std::string_view(&separator_, 1));
        if (!NeedsQuotes(cell)) {
            write(cell);
            return;
        }
        const std::string_view kQuote(&kCsvQuote, 1);
        write(kQuote);
        for (std::size_t at = 0;;) {
            const std::size_t quote = cell.find(kCsvQuote, at);
            write(cell.substr(at, quote == std::string_view::npos ? quote : quote + 1 - at));
            if (quote == std::string_view::npos) break;
            write(kQuote);  // doubled
            at = quote + 1;
        }
        write(kQuote);
    }
    void AppendCell(std::string& out, std::string_view cell, bool first) const {
        WriteCell([&out](std::string_view piece) { out.append(piece); }, cell, first);
    }
    std::string_view LineEnd() const { return lineEnd_; }
    void EndRow(std::string& out) const { out.append(lineEnd_); }

private:
    bool NeedsQuotes(std::string_view cell) const;

    char separator_;
    std::string lineEnd_;
    std::array<bool, 256> needsQuotes_{};
};

}  // namespace cli
