// The 17 look-alike letters and the pass that swaps them.
#include "descr/look_alikes.h"

#include <array>

#include "descr/description_generator.h"
#include "descr/sse2.h"

namespace descr {

namespace {

// The look-alikes by their two UTF-8 bytes: U+0400 to U+043F are D0 80..D0 BF,
// U+0440 to U+047F are D1 80..D1 BF. Index: (lead & 1) << 6 | (trail & 0x3F);
// the last entry, 0, stands for every other pair of bytes.
constexpr std::size_t kNotALetter = 128;

constexpr std::array<char, kNotALetter + 1> MakeLookAlikeTable() {
    struct TPair {
        char16_t cyrillic;
        char latin;
    };
    constexpr TPair kPairs[] = {
        {u'а', 'a'}, {u'А', 'A'}, {u'е', 'e'}, {u'о', 'o'}, {u'р', 'p'}, {u'с', 'c'},
        {u'Н', 'H'}, {u'В', 'B'}, {u'М', 'M'}, {u'С', 'C'}, {u'Х', 'X'}, {u'х', 'x'},
        {u'К', 'K'}, {u'О', 'O'}, {u'Т', 'T'}, {u'Р', 'P'}, {u'Е', 'E'},
    };
    std::array<char, kNotALetter + 1> table{};
    for (const auto& pair : kPairs) {
        const unsigned lead = 0xC0 | (pair.cyrillic >> 6);
        const unsigned trail = 0x80 | (pair.cyrillic & 0x3F);
        table[((lead & 1) << 6) | (trail & 0x3F)] = pair.latin;
    }
    return table;
}

constexpr auto kLookAlikes = MakeLookAlikeTable();

// The Latin letter for the two bytes, or 0.
char LatinFor(unsigned char lead, unsigned char trail) {
    const bool cyrillic = (lead & 0xFE) == 0xD0 && (trail & 0xC0) == 0x80;
    return kLookAlikes[cyrillic ? ((lead & 1u) << 6) | (trail & 0x3Fu) : kNotALetter];
}

}  // namespace

void ReplaceLookAlikesInPlace(std::string& text) {
    char* out = text.data();
    const char* in = out;
    const char* const end = in + text.size();
    while (end - in > 1) {
#if LORVANE_SSE2
        // Sixteen bytes with no D0 or D1 among them (and so no letter that
        // starts there) move on whole.
        if (end - in >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            const __m128i leads = _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xFE))),
                                                 _mm_set1_epi8(static_cast<char>(0xD0)));
            if (_mm_movemask_epi8(leads) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
                in += 16;
                out += 16;
                continue;
            }
        }
#endif
        const char latin = LatinFor(static_cast<unsigned char>(in[0]), static_cast<unsigned char>(in[1]));
        *out++ = latin != 0 ? latin : in[0];
        in += latin != 0 ? 2 : 1;
    }
    if (in != end) *out++ = *in;
    text.resize(static_cast<std::size_t>(out - text.data()));
}

std::string ReplaceLookAlikes(std::string_view text) {
    std::string swapped(text);
    ReplaceLookAlikesInPlace(swapped);
    return swapped;
}

}  // namespace descr
