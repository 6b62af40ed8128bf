// Reading text files in the encodings spreadsheets and editors write: UTF-8
// with or without a byte-order mark, UTF-16 with one, or Windows-1251 when the
// user says so. Everything comes out as UTF-8, piece by piece, so that a file
// of any size can stream through.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/platform/byte_source.h"

namespace cli {

enum class TDeclaredEncoding { Utf8, Cp1251 };

// What the bytes of a file turned out to be.
enum class TTextSource { Utf8, Utf16, Cp1251 };

// A byte-order mark decides the encoding whenever there is one; without one the
// text is UTF-8 unless Windows-1251 was declared.
class TTextDecoder {
public:
    TTextDecoder(TByteSource& source, TDeclaredEncoding declared);

    TTextSource Source() const { return source_; }
    bool HadByteOrderMark() const { return hadBom_; }
    // Whether the text still has to be checked for well-formed UTF-8: bytes
    // from a UTF-8 file are passed on as they came, and a broken UTF-16 file
    // comes out as bytes that the check points at.
    bool NeedsUtf8Check() const { return source_ != TTextSource::Cp1251; }

    // Appends the next piece of the text to `out`; false, with nothing
    // appended, at the end.
    bool ReadMore(std::string& out);

private:
    std::size_t ReadRaw(char* buffer, std::size_t size);
    void DecodeUtf16(std::string& out, bool atEnd);
    void DecodeCp1251(std::string& out, std::size_t from);

    TByteSource& bytes_;
    TTextSource source_ = TTextSource::Utf8;
    bool hadBom_ = false;
    bool bigEndian_ = false;
    std::string prefix_;  // bytes read while looking for a byte-order mark
    std::string raw_;     // UTF-16 bytes not decoded yet
    bool ended_ = false;
};

// The whole text of a small file, checked: TInputError names the file, line
// and character where it is not well formed.
std::string ReadWholeText(TByteSource& source, TDeclaredEncoding declared, std::string_view fileName);

// What is wrong with text that failed the UTF-8 check and what to do about it.
std::string InvalidTextMessage(TTextSource source);

}  // namespace cli
