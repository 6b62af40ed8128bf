// Splitting the description box's text into lines, and joining lines into one.
#include "descr/descr_lines.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "descr/shared/simd.h"

namespace descr {

namespace {

// Where the first CR or LF at or after `from` is, or text.size(): sixteen
// bytes at a time where SSE2 is there, otherwise eight bytes at a time while
// a word holds neither.
std::size_t FindLineBreak(std::string_view text, std::size_t from) {
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    std::size_t i = from;
#if LORVANE_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        if (found != 0) return i + static_cast<unsigned>(std::countr_zero(found));
    }
#else
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if (WordHasByte(word, '\r') || WordHasByte(word, '\n')) break;
    }
#endif
    for (; i < size; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') return i;
    }
    return size;
}

}  // namespace

void SplitDescrText(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = FindLineBreak(text, start);
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

std::vector<std::string_view> SplitDescrText(std::string_view text) {
    std::vector<std::string_view> lines;
    SplitDescrText(text, lines);
    return lines;
}

void AppendDescrLines(std::string& out, std::span<const std::string_view> lines, bool replaceToN) {
    constexpr std::string_view kLineTag = "|n";
    std::size_t size = out.size();
    for (const auto line : lines) size += line.size() + kLineTag.size();
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out.append(lines[i]);
        if (replaceToN && i + 1 < lines.size()) out.append(kLineTag);
    }
}

std::string JoinDescrLines(std::span<const std::string_view> lines, bool replaceToN) {
    std::string joined;
    AppendDescrLines(joined, lines, replaceToN);
    return joined;
}

}  // namespace descr
