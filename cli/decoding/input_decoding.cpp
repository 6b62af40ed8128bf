// Byte-order marks, UTF-16 and Windows-1251 to UTF-8.
#include "cli/decoding/input_decoding.h"

#include <array>
#include <cstring>

#include "cli/cli_errors.h"
#include "cli/decoding/text_place.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

constexpr std::size_t kPieceSize = 1 << 20;

// Windows-1251 bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
// 0x98 has no letter and maps to U+0098, as Windows maps it.
constexpr std::array<char16_t, 64> kCp1251High = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
    u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
    u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
    u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

char32_t Cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return U'\u0410' + (byte - 0xC0u);
    return kCp1251High[byte - 0x80u];
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

TTextDecoder::TTextDecoder(TByteSource& source, TDeclaredEncoding declared) : bytes_(source) {
    if (bytes_.DeliversUtf8()) return;
    char head[3];
    std::size_t got = 0;
    while (got < sizeof head) {
        const std::size_t n = bytes_.Read(head + got, sizeof head - got);
        if (n == 0) break;
        got += n;
    }
    prefix_.assign(head, got);
    if (StartsWith(prefix_, "\xEF\xBB\xBF")) {
        hadBom_ = true;
        prefix_.erase(0, 3);
    } else if (StartsWith(prefix_, "\xFF\xFE") || StartsWith(prefix_, "\xFE\xFF")) {
        hadBom_ = true;
        source_ = TTextSource::Utf16;
        bigEndian_ = prefix_[0] == '\xFE';
        raw_ = prefix_.substr(2);
        prefix_.clear();
    } else if (declared == TDeclaredEncoding::Cp1251) {
        source_ = TTextSource::Cp1251;
    }
}

std::size_t TTextDecoder::ReadRaw(char* buffer, std::size_t size) {
    if (!prefix_.empty()) {
        const std::size_t n = prefix_.size() < size ? prefix_.size() : size;
        std::memcpy(buffer, prefix_.data(), n);
        prefix_.erase(0, n);
        return n;
    }
    return bytes_.Read(buffer, size);
}

bool TTextDecoder::ReadMore(std::string& out) {
    if (ended_) return false;
    const std::size_t start = out.size();
    if (source_ == TTextSource::Utf16) {
        const std::size_t had = raw_.size();
        raw_.resize(had + kPieceSize);
        const std::size_t n = ReadRaw(raw_.data() + had, kPieceSize);
        raw_.resize(had + n);
        ended_ = n == 0;
        DecodeUtf16(out, ended_);
    } else {
        out.resize(start + kPieceSize);
        const std::size_t n = ReadRaw(out.data() + start, kPieceSize);
        out.resize(start + n);
        ended_ = n == 0;
        if (source_ == TTextSource::Cp1251) DecodeCp1251(out, start);
    }
    return out.size() > start || !ended_;
}

// Decodes whole code units; a high surrogate at the end waits for its partner
// unless the text ends there.
void TTextDecoder::DecodeUtf16(std::string& out, bool atEnd) {
    const auto* b = reinterpret_cast<const unsigned char*>(raw_.data());
    std::u16string units(raw_.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(bigEndian_ ? (b[2 * i] << 8) | b[2 * i + 1] : (b[2 * i + 1] << 8) | b[2 * i]);
    }
    if (!atEnd && !units.empty() && units.back() >= 0xD800 && units.back() < 0xDC00) units.pop_back();
    out += descr::Utf8FromUtf16Units(std::u16string_view(units));
    raw_.erase(0, 2 * units.size());
    if (atEnd && !raw_.empty()) {
        out.push_back('\xFF');  // half a code unit: the UTF-8 check points here
        raw_.clear();
    }
}

void TTextDecoder::DecodeCp1251(std::string& out, std::size_t from) {
    std::size_t high = 0;
    for (std::size_t i = from; i < out.size(); ++i) high += static_cast<unsigned char>(out[i]) >= 0x80;
    if (high == 0) return;
    const std::string bytes = out.substr(from);
    out.resize(from);
    out.reserve(from + bytes.size() + 2 * high);
    for (const char c : bytes) descr::AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
}

std::string ReadWholeText(TByteSource& source, TDeclaredEncoding declared, std::string_view fileName) {
    TTextDecoder decoder(source, declared);
    std::string text;
    while (decoder.ReadMore(text)) {
    }
    if (decoder.NeedsUtf8Check()) {
        const std::size_t bad = descr::FindInvalidUtf8(text);
        if (bad != std::string_view::npos) {
            throw TInputError(std::string(fileName) + ", " + DescribeTextPlace(text, bad) + ": " +
                              InvalidTextMessage(decoder.Source()));
        }
    }
    return text;
}

std::string InvalidTextMessage(TTextSource source) {
    if (source == TTextSource::Utf16) return "текст UTF-16 повреждён (непарный суррогат или оборванный символ).";
    return "текст не в кодировке UTF-8. Если файл сохранён в Windows-1251, укажите --encoding cp1251.";
}

}  // namespace cli
