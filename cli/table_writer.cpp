// Cells with quoting where a spreadsheet needs it.
#include "cli/table_writer.h"

namespace cli {

TTableWriter::TTableWriter(char separator, std::string_view lineEnd) : separator_(separator), lineEnd_(lineEnd) {
    for (const char c : {separator, '"', '\r', '\n'}) needsQuotes_[static_cast<unsigned char>(c)] = true;
}

void TTableWriter::AppendCell(std::string& out, std::string_view cell, bool first) const {
    if (!first) out.push_back(separator_);
    bool quote = false;
    for (const char c : cell) {
        if (needsQuotes_[static_cast<unsigned char>(c)]) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out.append(cell);
        return;
    }
    out.push_back('"');
    for (const char c : cell) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace cli
