// Cells with quoting where a spreadsheet needs it.
#include "cli/table_writer.h"

#include <cstdint>
#include <cstring>

namespace cli {

TTableWriter::TTableWriter(char separator, std::string_view lineEnd) : separator_(separator), lineEnd_(lineEnd) {
    for (const char c : {separator, '"', '\r', '\n'}) needsQuotes_[static_cast<unsigned char>(c)] = true;
}

// Eight bytes at a time: a word has a byte equal to `c` when the word XOR
// c-in-every-byte has a zero byte.
bool TTableWriter::NeedsQuotes(std::string_view cell) const {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    auto hasByte = [](std::uint64_t word, unsigned char c) {
        const std::uint64_t x = word ^ (kOnes * c);
        return ((x - kOnes) & ~x & kHighs) != 0;
    };
    const auto separator = static_cast<unsigned char>(separator_);
    std::size_t i = 0;
    for (; i + 8 <= cell.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cell.data() + i, 8);
        if (hasByte(word, separator) || hasByte(word, '"') || hasByte(word, '\n') || hasByte(word, '\r')) return true;
    }
    for (; i < cell.size(); ++i) {
        if (needsQuotes_[static_cast<unsigned char>(cell[i])]) return true;
    }
    return false;
}

void TTableWriter::AppendCell(std::string& out, std::string_view cell, bool first) const {
    if (!first) out.push_back(separator_);
    if (!NeedsQuotes(cell)) {
        out.append(cell);
        return;
    }
    out.push_back('"');
    for (std::size_t at = 0;;) {
        const std::size_t quote = cell.find('"', at);
        out.append(cell.substr(at, quote == std::string_view::npos ? std::string_view::npos : quote + 1 - at));
        if (quote == std::string_view::npos) break;
        out.push_back('"');
        at = quote + 1;
    }
    out.push_back('"');
}

}  // namespace cli
