// The table spliced: stretches of its text as they were, and new texts
// joined by the line ends of the strings they replace.
#include "cli/strings/map_string_writer.h"

#include <stdexcept>
#include <utility>

namespace cli {

namespace {

// The line end of the `{` line, just before the text.
std::string_view OpeningLineEnd(const TMapStringTable& table, const TMapString& entry) {
    const std::string_view content = table.Content;
    const std::size_t at = entry.Text.Begin;
    if (content[at - 1] == '\n' && at >= 2 && content[at - 2] == '\r') return content.substr(at - 2, 2);
    return content.substr(at - 1, 1);
}

}  // namespace

std::string JoinedText(const TMapStringTable& table, const TMapString& entry, std::span<const std::string> lines) {
    const std::vector<TMapStringLine> old = table.Lines(entry);
    // The breaks between lines; the last line's (empty) end is not one.
    const std::size_t breaks = old.empty() ? 0 : old.size() - 1;
    const std::string_view laterBreak = breaks > 0 ? old[breaks - 1].End : OpeningLineEnd(table, entry);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += i - 1 < breaks ? old[i - 1].End : laterBreak;
        text += lines[i];
    }
    return text;
}

TMapStringWriter::TMapStringWriter(const TMapStringTable& table, TWrite write)
    : table_(table), write_(std::move(write)) {
    write_(table_.Encoding.Start());
}

void TMapStringWriter::Replace(std::size_t index, std::span<const std::string> lines) {
    if (index < next_ || index >= table_.Strings.size()) throw std::logic_error("map strings replaced out of order");
    next_ = index + 1;
    const TMapString& entry = table_.Strings[index];
    const std::string text = JoinedText(table_, entry, lines);
    // An unchanged text stays as its bytes were, a string without lines too.
    if (text == table_.Text(entry)) return;
    WriteContent(entry.Text.Begin);
    WriteText(text);
    // A string without lines gets its first: the line end that `}` now needs.
    if (entry.WithoutLines) WriteText(OpeningLineEnd(table_, entry));
    written_ = entry.Text.End;
}

void TMapStringWriter::Finish() {
    WriteContent(table_.Content.size());
}

void TMapStringWriter::WriteContent(std::size_t end) {
    WriteText(std::string_view(table_.Content).substr(written_, end - written_));
    written_ = end;
}

void TMapStringWriter::WriteText(std::string_view utf8) {
    if (utf8.empty()) return;
    const TTableEncoding& encoding = table_.Encoding;
    if (encoding.Source != TTextSource::Utf16 || !encoding.BigEndian) {
        return WriteEncoded(write_, utf8, encoding.AsOutput());
    }
    // UTF-16 big-endian: the little-endian form with each unit's bytes swapped.
    WriteEncoded(
        [this](std::string_view littleEndian) {
            std::string swapped(littleEndian);
            for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
            write_(swapped);
        },
        utf8, TOutputEncoding::Utf16);
}

}  // namespace cli
