// UTF-8 text turned into the output's encoding.
#include "cli/decoding/output_encoding.h"

#include <algorithm>
#include <cstdio>

#include "cli/decoding/cp1251.h"
#include "descr/shared/utf16.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

namespace cli {

TOutputEncoding ChooseOutputEncoding(std::optional<TOutputEncoding> asked, bool forSpreadsheet, bool toTerminal) {
    if (toTerminal) return TOutputEncoding::Utf8;
    if (asked) return *asked;
    return forSpreadsheet ? TOutputEncoding::Utf8Bom : TOutputEncoding::Utf8;
}

std::string_view OutputStart(TOutputEncoding encoding) {
    switch (encoding) {
        case TOutputEncoding::Utf8Bom:
            return "\xEF\xBB\xBF";
        case TOutputEncoding::Utf16:
            return "\xFF\xFE";
        default:
            return {};
    }
}

std::optional<TUnencodable> FindUnencodable(std::string_view utf8, TOutputEncoding encoding) {
    if (encoding != TOutputEncoding::Cp1251) return std::nullopt;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        const descr::TUtf8Sequence sequence = descr::ReadUtf8Sequence(utf8, i);
        if (sequence.Length == 0 || !UnicodeToCp1251(sequence.CodePoint)) {
            return TUnencodable{i, sequence.Length == 0 ? U'\uFFFD' : sequence.CodePoint};
        }
        i += sequence.Length;
    }
    return std::nullopt;
}

void AppendEncoded(std::string& out, std::string_view utf8, TOutputEncoding encoding) {
    if (encoding == TOutputEncoding::Utf8 || encoding == TOutputEncoding::Utf8Bom) {
        out.append(utf8);
    } else if (encoding == TOutputEncoding::Utf16) {
        const std::u16string units = descr::Utf16FromUtf8(utf8);
        out.reserve(out.size() + 2 * units.size());
        for (const char16_t unit : units) {
            out.push_back(static_cast<char>(unit & 0xFF));
            out.push_back(static_cast<char>(unit >> 8));
        }
    } else {
        out.reserve(out.size() + utf8.size());
        for (std::size_t i = 0; i < utf8.size();) {
            if (static_cast<unsigned char>(utf8[i]) < 0x80) {
                out.push_back(utf8[i++]);
                continue;
            }
            const descr::TUtf8Sequence sequence = descr::ReadUtf8Sequence(utf8, i);
            const auto byte = sequence.Length == 0 ? std::nullopt : UnicodeToCp1251(sequence.CodePoint);
            out.push_back(byte ? static_cast<char>(*byte) : '?');
            i += sequence.Length == 0 ? 1 : sequence.Length;
        }
    }
}

void WriteEncoded(const std::function<void(std::string_view)>& write, std::string_view utf8, TOutputEncoding encoding) {
    if (encoding != TOutputEncoding::Cp1251 && encoding != TOutputEncoding::Utf16) return write(utf8);
    constexpr std::size_t kStretch = 1024 * 1024;
    std::string encoded;
    while (!utf8.empty()) {
        // Never cutting a character in two.
        const std::size_t end = descr::Utf8CutBefore(utf8, kStretch);
        encoded.clear();
        AppendEncoded(encoded, utf8.substr(0, end), encoding);
        write(encoded);
        utf8.remove_prefix(end);
    }
}

std::string UnencodableMessage(char32_t codePoint) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
    std::string shown;  // never a control character: those are ASCII, which Windows-1251 holds
    descr::AppendUtf8(shown, codePoint);
    return "символ " + descr::Quoted(shown) + " (" + code + ") не записать в Windows-1251 (--output-encoding cp1251).";
}

}  // namespace cli
