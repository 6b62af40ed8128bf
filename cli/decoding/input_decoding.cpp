// Byte-order marks, UTF-16 and Windows-1251 to UTF-8, and the two mistaken
// encodings told apart early: UTF-16 without a mark, and UTF-8 declared as
// Windows-1251.
#include "cli/decoding/input_decoding.h"

#include <algorithm>
#include <cstring>

#include "cli/cli_errors.h"
#include "cli/decoding/cp1251.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf16.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

// Each read asks for this much. The buffer is allocated without being
// filled, so a short file touches only the memory its bytes take.
constexpr std::size_t kPieceSize = 1 << 20;
// The bytes of a UTF-16 file without a mark that tell whether its declared
// byte order is right.
constexpr std::size_t kOrderSampleBytes = 4096;
// The first line is searched for NUL bytes, and a file declared Windows-1251
// judged, on this many bytes: as much as one read asks for, so that a file
// read in one piece is judged on all of it.
constexpr std::size_t kJudgedBytes = kPieceSize;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::size_t FirstNonAscii(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return i;
    return std::string_view::npos;
}

void AppendCp1251(std::string& out, std::string_view bytes) {
    if (FirstNonAscii(bytes) == std::string_view::npos) {
        out.append(bytes);
        return;
    }
    out.reserve(out.size() + 2 * bytes.size());
    for (const char c : bytes) descr::AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(c)));
}

}  // namespace

TTextDecoder::TTextDecoder(TByteSource& source, TDeclaredEncoding declared, std::string fileName)
    : bytes_(source), fileName_(std::move(fileName)) {
    if (bytes_.DeliversUtf8()) {
        firstLineOpen_ = false;
        return;
    }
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
    } else if (declared == TDeclaredEncoding::Utf16Le || declared == TDeclaredEncoding::Utf16Be) {
        source_ = TTextSource::Utf16;
        orderDeclared_ = true;
        bigEndian_ = declared == TDeclaredEncoding::Utf16Be;
        raw_ = std::move(prefix_);
        prefix_.clear();
    } else if (declared == TDeclaredEncoding::Cp1251) {
        source_ = TTextSource::Cp1251;
    }
    firstLineOpen_ = source_ != TTextSource::Utf16;
}

std::size_t TTextDecoder::ReadRaw(char* buffer, std::size_t size) {
    const std::size_t fromPrefix = std::min(prefix_.size(), size);
    std::memcpy(buffer, prefix_.data(), fromPrefix);
    prefix_.erase(0, fromPrefix);
    return fromPrefix + (fromPrefix < size ? bytes_.Read(buffer + fromPrefix, size - fromPrefix) : 0);
}

bool TTextDecoder::ReadMore(std::string& out) {
    if (ended_) return false;
    if (!piece_) piece_ = std::make_unique_for_overwrite<char[]>(kPieceSize);
    std::size_t n = ReadRaw(piece_.get(), kPieceSize);
    ended_ = n == 0;
    std::string_view bytes(piece_.get(), n);
    // Until the first line and the first non-ASCII bytes have been judged,
    // the bytes they are judged on are gathered first, so that the verdicts
    // are the same whatever size the reads come in.
    if (!ended_ && !VerdictsReady(bytes)) {
        held_.assign(bytes);
        do {
            n = ReadRaw(piece_.get(), kPieceSize);
            ended_ = n == 0;
            held_.append(piece_.get(), n);
        } while (!ended_ && !VerdictsReady(held_));
        bytes = held_;
    }
    if (firstLineOpen_) CheckFirstLine(bytes);
    const std::size_t start = out.size();
    switch (source_) {
        case TTextSource::Utf8:
            out.append(bytes);
            break;
        case TTextSource::Cp1251:
            if (!cp1251Judged_) JudgeDeclaredCp1251(bytes);
            AppendCp1251(out, bytes);
            break;
        case TTextSource::Utf16:
            raw_.append(bytes);
            if (!orderJudged_) {
                // The first code units decide, however the reads cut them.
                if (raw_.size() < kOrderSampleBytes && !ended_) break;
                JudgeDeclaredByteOrder();
            }
            DecodeUtf16(out, ended_);
            break;
    }
    std::string().swap(held_);
    return out.size() > start || !ended_;
}

// Whether `bytes`, read from where the last piece ended, hold all that the
// verdicts still to be taken are taken on: the first kJudgedBytes of the
// first line, and kJudgedBytes from the first non-ASCII byte of a file
// declared Windows-1251.
bool TTextDecoder::VerdictsReady(std::string_view bytes) const {
    if (firstLineOpen_ && firstLineBytes_ + bytes.size() < kJudgedBytes &&
        bytes.find_first_of("\r\n") == std::string_view::npos)
        return false;
    if (source_ != TTextSource::Cp1251 || cp1251Judged_) return true;
    const std::size_t first = FirstNonAscii(bytes);
    return first == std::string_view::npos || bytes.size() - first >= kJudgedBytes;
}

// Text read as UTF-8 or Windows-1251 has no NUL bytes; a first line with them
// is UTF-16 without a byte-order mark: "k\0e\0" (little-endian, NUL at odd
// places) or "\0k\0e" (big-endian). Only the line's first kJudgedBytes are
// looked at.
void TTextDecoder::CheckFirstLine(std::string_view bytes) {
    bytes = bytes.substr(0, kJudgedBytes - firstLineBytes_);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            firstLineOpen_ = false;
            return;
        }
        if (bytes[i] != '\0') continue;
        const bool littleEndian = (firstLineBytes_ + i) % 2 == 1;
        const std::string likely = littleEndian ? "utf-16le" : "utf-16be";
        const std::string other = littleEndian ? "utf-16be" : "utf-16le";
        throw TInputError(fileName_ +
                          ": в первой строке есть нулевые байты — похоже, файл в кодировке UTF-16 без метки "
                          "порядка байтов. Укажите --encoding " +
                          likely + " (или --encoding " + other + ").");
    }
    firstLineBytes_ += bytes.size();
    if (firstLineBytes_ >= kJudgedBytes) firstLineOpen_ = false;
}

// Judged on kJudgedBytes from the first non-ASCII byte (or to the end of a
// shorter file), whatever the reads brought: well-formed UTF-8 there (a
// character cut at the window's end aside) is UTF-8, which Windows-1251 text
// with Cyrillic in it practically never is.
void TTextDecoder::JudgeDeclaredCp1251(std::string_view bytes) {
    const std::size_t first = FirstNonAscii(bytes);
    if (first == std::string_view::npos) return;
    std::string_view window = bytes.substr(first, kJudgedBytes);
    if (window.size() == kJudgedBytes) window.remove_suffix(descr::IncompleteUtf8Tail(window));
    cp1251Judged_ = true;
    looksUtf8_.store(descr::FindInvalidUtf8(window) == std::string_view::npos, std::memory_order_relaxed);
}

// Text of any language in UTF-16 is mostly code units whose high byte is 0
// (ASCII, the separators, line breaks) or 4 (Cyrillic); read in the wrong
// byte order, those same units have the low byte 0 or 4 and show as CJK
// signs. A file whose first units read better the other way round was
// declared with the wrong order, and is refused with the right one named,
// before anything of it is shown.
void TTextDecoder::JudgeDeclaredByteOrder() {
    orderJudged_ = true;
    if (!orderDeclared_) return;
    const std::size_t units = std::min(raw_.size(), kOrderSampleBytes) / 2;
    const auto* b = reinterpret_cast<const unsigned char*>(raw_.data());
    std::size_t asDeclared = 0, swapped = 0;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned high = b[2 * i + (bigEndian_ ? 0 : 1)];
        const unsigned low = b[2 * i + (bigEndian_ ? 1 : 0)];
        asDeclared += high == 0 || high == 4;
        swapped += low == 0 || low == 4;
    }
    if (swapped <= asDeclared || 2 * swapped < units) return;
    const std::string_view declared = bigEndian_ ? "utf-16be" : "utf-16le";
    const std::string_view other = bigEndian_ ? "utf-16le" : "utf-16be";
    const std::string_view otherName = bigEndian_ ? "UTF-16LE" : "UTF-16BE";
    throw TInputError(fileName_ + ": байты файла идут в другом порядке — это " + std::string(otherName) +
                      ", а указано --encoding " + std::string(declared) + ". Укажите --encoding " +
                      std::string(other) + ".");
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

std::optional<TTextFault> TTextDecoder::FindFault(std::string_view text) const {
    std::size_t at = std::string_view::npos;
    if (LooksLikeUtf8()) {
        at = FirstNonAscii(text);
    } else if (NeedsUtf8Check()) {
        at = descr::FindInvalidUtf8(text);
    }
    if (at == std::string_view::npos) return std::nullopt;
    return TTextFault{at, FaultMessage()};
}

std::string TTextDecoder::FaultMessage() const {
    if (LooksLikeUtf8()) {
        return "текст похож на UTF-8, а не на Windows-1251: уберите --encoding cp1251, файлы UTF-8 читаются без "
               "него.";
    }
    return InvalidTextMessage(source_);
}

std::string ReadWholeText(TByteSource& source, TDeclaredEncoding declared, std::string_view fileName) {
    TTextDecoder decoder(source, declared, std::string(fileName));
    std::string text;
    while (decoder.ReadMore(text)) {
    }
    if (const auto fault = decoder.FindFault(text)) {
        const descr::TTextPlace place = descr::LocateInText(text, fault->Offset);
        throw TInputError(descr::TMessagePlace().File(fileName).Line(place.Line).Character(place.Character).Words() +
                          ": " +
                          fault->Message);
    }
    return text;
}

std::string InvalidTextMessage(TTextSource source) {
    if (source == TTextSource::Utf16) return "текст UTF-16 повреждён (непарный суррогат или оборванный символ).";
    return "текст не в кодировке UTF-8. Если файл сохранён в Windows-1251, укажите --encoding cp1251.";
}

}  // namespace cli
