// Reading text files in the encodings spreadsheets and editors write: UTF-8
// with or without a byte-order mark, UTF-16 with one, or Windows-1251 or
// UTF-16 without one when the user says so. Everything comes out as UTF-8,
// piece by piece, so that a file of any size can stream through.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/platform/byte_source.h"

namespace cli {

enum class TDeclaredEncoding { Utf8, Cp1251, Utf16Le, Utf16Be };

// What the bytes of a file turned out to be.
enum class TTextSource { Utf8, Utf16, Cp1251 };

// What is wrong with a piece of decoded text, and where.
struct TTextFault {
    std::size_t Offset = 0;  // bytes into the text
    std::string Message;     // what is wrong and what to do about it
};

// A byte-order mark decides the encoding whenever there is one; without one the
// text is UTF-8 unless another encoding was declared. Two mistakes are caught
// early: NUL bytes in the first MiB of the first line of a file read as
// UTF-8 or Windows-1251 (UTF-16 without a mark) stop the reading before any
// text is handed out, and a file declared Windows-1251 whose first MiB from
// its first non-ASCII byte are well-formed UTF-8 is marked as looking
// like UTF-8, which FindFault then reports at its first non-ASCII character.
// A third is refused at once: UTF-16 declared in the byte order its first
// 4 KiB contradict. No verdict depends on the sizes the reads come in.
class TTextDecoder {
public:
    // `fileName` names the file in messages.
    TTextDecoder(TByteSource& source, TDeclaredEncoding declared, std::string fileName);

    TTextSource Source() const { return source_; }
    bool HadByteOrderMark() const { return hadBom_; }
    bool BigEndian() const { return bigEndian_; }  // of UTF-16
    // Whether the text still has to be checked for well-formed UTF-8: bytes
    // from a UTF-8 file are passed on as they came, and a broken UTF-16 file
    // comes out as bytes that the check points at.
    bool NeedsUtf8Check() const { return source_ != TTextSource::Cp1251; }
    // Declared Windows-1251, but its first non-ASCII bytes read as UTF-8.
    // Only ever set before the first non-ASCII text is handed out, so other
    // threads may ask about text they were given.
    bool LooksLikeUtf8() const { return looksUtf8_.load(std::memory_order_relaxed); }

    // Appends the next piece of the text to `out`; false, with nothing
    // appended, at the end. Throws TInputError for NUL bytes in the first line.
    bool ReadMore(std::string& out);

    // The first fault of a piece of the decoded text: a character where the
    // file looks like UTF-8 although Windows-1251 was declared, or text that
    // is not well formed.
    std::optional<TTextFault> FindFault(std::string_view text) const;
    // What FindFault says about any fault in this file's text.
    std::string FaultMessage() const;

private:
    std::size_t ReadRaw(char* buffer, std::size_t size);
    bool VerdictsReady(std::string_view bytes) const;
    void CheckFirstLine(std::string_view bytes);
    void JudgeDeclaredCp1251(std::string_view bytes);
    void JudgeDeclaredByteOrder();
    void DecodeUtf16(std::string& out, bool atEnd);

    TByteSource& bytes_;
    std::string fileName_;
    TTextSource source_ = TTextSource::Utf8;
    bool hadBom_ = false;
    bool bigEndian_ = false;
    bool orderDeclared_ = false;  // UTF-16 by --encoding, not by a byte-order mark
    bool orderJudged_ = false;
    std::string prefix_;                // bytes read while looking for a byte-order mark
    std::unique_ptr<char[]> piece_;     // what each read fills; never zero-filled
    std::string raw_;                   // UTF-16 bytes not decoded yet
    std::uint64_t firstLineBytes_ = 0;  // bytes of the first line seen so far
    bool firstLineOpen_ = true;         // no line break seen yet
    bool cp1251Judged_ = false;         // the first non-ASCII bytes have been seen
    std::string held_;                  // the pieces gathered for a verdict
    std::atomic<bool> looksUtf8_ = false;
    bool ended_ = false;
};

// The whole text of a small file, checked: TInputError names the file, line
// and character where it is not well formed.
std::string ReadWholeText(TByteSource& source, TDeclaredEncoding declared, std::string_view fileName);

// What is wrong with text that failed the UTF-8 check and what to do about it.
std::string InvalidTextMessage(TTextSource source);

}  // namespace cli
