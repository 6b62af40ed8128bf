// The replacing pass over a whole text. Occurrences are gathered a batch at a
// time, the output is reserved once per batch for all the batch will write,
// and the runs between occurrences are copied whole.
#include "descr/replace_pass.h"

#include <array>
#include <cstring>
#include <optional>

#include "descr/shared/simd.h"

namespace descr {

namespace {

constexpr std::size_t kBatch = 256;

// A value's bytes, as a batch keeps them: trivially made, so that a batch's
// places cost nothing before they are filled.
struct TValueBytes {
    const char* Data;
    std::size_t Size;
};

// A one-byte name with a one-byte value: the result is the text with one byte
// value swapped for another, sixteen bytes at a time.
void SwapByte(char* bytes, std::size_t size, char name, char value) {
    std::size_t i = 0;
#if LORVANE_SSE2
    const __m128i wanted = _mm_set1_epi8(name);
    const __m128i replacement = _mm_set1_epi8(value);
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i hit = _mm_cmpeq_epi8(block, wanted);
        const __m128i swapped = _mm_or_si128(_mm_andnot_si128(hit, block), _mm_and_si128(hit, replacement));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i), swapped);
    }
#endif
    for (; i < size; ++i) bytes[i] = bytes[i] == name ? value : bytes[i];
}

TReplaceOutcome SwapAll(std::string_view text, char name, char value, std::string& out) {
    const void* first = std::memchr(text.data(), name, text.size());
    if (first == nullptr) return TReplaceOutcome::None;
    const auto start = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
    out.assign(text);
    SwapByte(out.data() + start, out.size() - start, name, value);
    return TReplaceOutcome::Replaced;
}

// A value as long as the name: the text copied whole, then each occurrence
// overwritten in place.
void OverwriteAll(std::string_view text, std::string_view name, std::string_view value, TNameFinder& finder,
                  std::size_t hit, std::string& out) {
    out.assign(text);
    while (hit != std::string_view::npos) {
        std::memcpy(out.data() + hit, value.data(), value.size());
        hit = finder.Next(text, hit + name.size());
    }
}

// The replacing pass from the occurrence at `hit` on. Each search goes on
// past the occurrence before, in `text`, so that text a value brings in is
// never searched again. The value of each occurrence comes from valueAt(hit),
// nothing leaving the occurrence as it is.
template <class TValueAt>
TReplaceOutcome ReplaceFrom(std::string_view text, std::string_view name, TNameFinder& finder, std::size_t hit,
                            std::size_t maxSize, std::string& out, TValueAt&& valueAt) {
    std::array<std::size_t, kBatch> hits;
    std::array<TValueBytes, kBatch> values;
    std::size_t pos = 0;  // first byte of `text` not yet copied
    out.clear();
    while (hit != std::string_view::npos) {
        std::size_t count = 0;
        std::size_t valueBytes = 0;
        while (hit != std::string_view::npos && count < kBatch) {
            if (const std::optional<std::string_view> value = valueAt(hit)) {
                hits[count] = hit;
                values[count++] = {value->data(), value->size()};
                valueBytes += value->size();
            }
            hit = finder.Next(text, hit + name.size());
        }
        if (count == 0) break;
        const std::size_t end = hits[count - 1] + name.size();
        const std::size_t atLeast = out.size() + (end - pos) - count * name.size() + valueBytes + (text.size() - end);
        // Past the limit and longer than `text`: for one value for all, a
        // growing pass whose result must pass the limit.
        if (atLeast > maxSize && atLeast > text.size()) return TReplaceOutcome::TooLong;
        out.reserve(atLeast);
        for (std::size_t i = 0; i < count; ++i) {
            out.append(text.data() + pos, hits[i] - pos).append(values[i].Data, values[i].Size);
            pos = hits[i] + name.size();
        }
    }
    if (pos == 0) return TReplaceOutcome::None;  // every occurrence left as it was
    out.append(text.substr(pos));
    return TReplaceOutcome::Replaced;
}

}  // namespace

TReplaceOutcome ReplaceAllOccurrences(std::string_view text, std::string_view name, std::string_view value,
                                      std::size_t maxSize, std::string& out, TSearchKind kind) {
    if (name.empty()) return TReplaceOutcome::None;
    if (name.size() == 1 && value.size() == 1) return SwapAll(text, name[0], value[0], out);
    TNameFinder finder(name, kind);
    const std::size_t hit = finder.Next(text, 0);
    if (hit == std::string_view::npos) return TReplaceOutcome::None;
    if (value.size() == name.size()) {
        OverwriteAll(text, name, value, finder, hit, out);
        return TReplaceOutcome::Replaced;
    }
    return ReplaceFrom(text, name, finder, hit, maxSize, out,
                       [value](std::size_t) { return std::optional<std::string_view>(value); });
}

TReplaceOutcome ReplaceEachOccurrence(std::string_view text, std::string_view name, TOccurrenceValues& values,
                                      std::size_t maxSize, std::string& out, TSearchKind kind) {
    if (name.empty()) return TReplaceOutcome::None;
    TNameFinder finder(name, kind);
    return ReplaceFrom(text, name, finder, finder.Next(text, 0), maxSize, out,
                       [&values](std::size_t hit) { return values.ValueAt(hit); });
}

}  // namespace descr
