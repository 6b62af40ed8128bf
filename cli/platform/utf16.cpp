// UTF-8 to UTF-16, and the incomplete tail of a piece of text.
#include "cli/platform/utf16.h"

#include "descr/shared/utf8.h"

namespace cli {

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const descr::TUtf8Sequence sequence = descr::ReadUtf8Sequence(text, i);
        const char32_t cp = sequence.Length == 0 ? U'\uFFFD' : sequence.CodePoint;
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += sequence.Length == 0 ? 1 : sequence.Length;
    }
    return out;
}

std::size_t IncompleteUtf8Tail(std::string_view text) {
    const std::size_t n = text.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto byte = static_cast<unsigned char>(text[n - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

}  // namespace cli
