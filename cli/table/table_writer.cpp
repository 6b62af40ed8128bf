// Cells with quoting where a spreadsheet needs it.
#include "cli/table/table_writer.h"

#include <cstdint>
#include <cstring>

#include "cli/table/csv_dialect.h"
#include "descr/shared/simd.h"

namespace cli {

TTableWriter::TTableWriter(char separator, std::string_view lineEnd) : separator_(separator), lineEnd_(lineEnd) {
    for (const char c : {separator, kCsvQuote, '\r', '\n'}) needsQuotes_[static_cast<unsigned char>(c)] = true;
}

// Sixteen bytes at a time where SSE2 is there; otherwise eight.
bool TTableWriter::NeedsQuotes(std::string_view cell) const {
    std::size_t i = 0;
#if LORVANE_SSE2
    const __m128i separator = _mm_set1_epi8(separator_);
    const __m128i quote = _mm_set1_epi8(kCsvQuote);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= cell.size(); i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell.data() + i));
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, separator), _mm_cmpeq_epi8(block, quote)),
                         _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (_mm_movemask_epi8(special) != 0) return true;
    }
#else
    using descr::WordHasByte;
    const auto separator = static_cast<unsigned char>(separator_);
    for (; i + 8 <= cell.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, cell.data() + i, 8);
        if (WordHasByte(word, separator) || WordHasByte(word, kCsvQuote) || WordHasByte(word, '\n') ||
            WordHasByte(word, '\r'))
            return true;
    }
#endif
    for (; i < cell.size(); ++i) {
        if (needsQuotes_[static_cast<unsigned char>(cell[i])]) return true;
    }
    return false;
}

}  // namespace cli
