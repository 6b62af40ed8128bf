// Reading war3map.wts: the text decoded whole, then taken line by line
// through the three places a line can stand in — between entries, between an
// entry's `STRING` and its `{`, and in its text.
#include "cli/strings/map_string_reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "cli/cli_errors.h"
#include "cli/strings/map_string_lines.h"
#include "descr/shared/counts.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

// The header's expected form, quoted in the messages about misplaced lines.
constexpr std::string_view kHeaderShape = "«STRING <номер>»";

// A byte source whose first bytes were looked at before the decoding reads them.
class TPeekedSource : public TByteSource {
public:
    TPeekedSource(TByteSource& source, std::size_t size) : source_(source), head_(size, '\0') {
        std::size_t got = 0;
        // Reads until `size` bytes are in or the source returns 0, so a file shorter than `size`
        // leaves a shorter head.
        for (std::size_t n = 1; got < size && n > 0; got += n) n = source_.Read(head_.data() + got, size - got);
        head_.resize(got);
    }
    std::string_view Head() const { return head_; }
    std::size_t Read(char* buffer, std::size_t size) override {
        // A read that starts inside the head returns only head bytes, possibly fewer than asked;
        // once the head is used up, reads go straight to the source.
        if (at_ == head_.size()) return source_.Read(buffer, size);
        const std::size_t n = std::min(size, head_.size() - at_);
        std::memcpy(buffer, head_.data() + at_, n);
        at_ += n;
        return n;
    }
    bool DeliversUtf8() const override { return source_.DeliversUtf8(); }

private:
    TByteSource& source_;
    std::string head_;
    std::size_t at_ = 0;
};

// The map itself given for its string table: the MPQ archive (a map file
// starts with its HM3W header, or a protected one with the archive's own).
void RefuseMapArchive(std::string_view head, std::string_view shownName) {
    // The head holds at most the 4 peeked bytes; a shorter file can never match either signature.
    if (!head.starts_with("HM3W") && !head.starts_with("MPQ\x1A")) return;
    throw TInputError(std::string(shownName) +
                      ": это сама карта (архив MPQ), а не её таблица строк. Извлеките из карты файл war3map.wts и "
                      "укажите его.");
}

// Where the first byte that cannot be text is: a NUL byte, or a fault of the
// encoding; npos when there is none.
std::size_t FirstFault(std::string_view content, const TTextDecoder& decoder) {
    // Decoder faults are only searched before the first NUL, so the result is whichever comes
    // first; with no NUL, nul is npos and the whole content is searched.
    const std::size_t nul = content.find('\0');
    const auto fault = decoder.FindFault(content.substr(0, nul));
    return fault ? fault->Offset : nul;
}

class TTableParser {
public:
    // content_ is a view into table.Content, and faultAt_ is found once over all of it before any
    // line is parsed.
    TTableParser(TMapStringTable& table, const TTextDecoder& decoder, std::string_view shownName)
        : table_(table),
          content_(table.Content),
          decoder_(decoder),
          shownName_(shownName),
          faultAt_(FirstFault(content_, decoder)) {}

    // An empty content has no lines and gives a table without entries and no error; only ending
    // inside an entry fails.
    void Parse() {
        for (std::size_t at = 0; at < content_.size();) {
            const TLine line = LineAt(content_, at);
            ++lineNumber_;
            TakeLine(line);
            previous_ = line;
            at = line.Next;
        }
        if (place_ == TPlace::AfterHeader)
            Fail(Entry().Line, "после «" + Entry().Name + "» файл кончился — нет ни «{», ни текста.");
        if (place_ == TPlace::InText) Unclosed("до конца файла нет строки «}».");
    }

private:
    enum class TPlace { Between, AfterHeader, InText };

    TMapString& Entry() { return table_.Strings.back(); }

    void TakeLine(const TLine& line) {
        // A fault anywhere in this line or its line end stops parsing before the line is taken, so
        // the entries before it are still read normally.
        if (faultAt_ < line.Next) FailAtFault(line);
        const std::string_view text = content_.substr(line.Begin, line.End - line.Begin);
        switch (place_) {
            case TPlace::Between:
                return TakeBetween(text);
            case TPlace::AfterHeader:
                if (IsBrace(text, '{')) {
                    // The text starts after the `{` line's end, on the next file line.
                    Entry().Text.Begin = line.Next;
                    Entry().TextLine = lineNumber_ + 1;
                    place_ = TPlace::InText;
                } else if (IsComment(text)) {
                    // The first trim finds the slashes, and the second trims the spaces after
                    // them.
                    Entry().Comments.emplace_back(TrimSpaces(TrimSpaces(text).substr(2)));
                } else if (!IsBlank(text)) {
                    Fail(lineNumber_, "после «" + Entry().Name + "» и строк «//» должна идти строка «{», а здесь " +
                                          descr::Quoted(text) + ".");
                }
                return;
            case TPlace::InText:
                return TakeText(line, text);
        }
    }

    void TakeBetween(std::string_view text) {
        const THeader header = ReadHeader(text);
        // Header kinds are checked before blank and comment lines, because ReadHeader returns None
        // for those.
        if (header.Kind == THeaderKind::Good) return Begin(header);
        if (header.Kind == THeaderKind::TooLarge) {
            Fail(lineNumber_, "номер " + std::string(header.Digits) + " слишком велик: у строк карты номера от 0 до " +
                                  descr::GroupedNumber(UINT32_MAX) + ".");
        }
        if (header.Kind == THeaderKind::Malformed) {
            Fail(lineNumber_, "запись должна начинаться строкой " + std::string(kHeaderShape) + ", а здесь " +
                                  descr::Quoted(text) + ".");
        }
        if (IsBlank(text) || IsComment(text)) return;
        // An unexpected line before any entry means the file is not a string table at all.
        if (table_.Strings.empty()) NotATable(text);
        const std::string& last = table_.Strings.back().Name;
        Fail(lineNumber_, "после " + last + " ожидалась следующая запись " + std::string(kHeaderShape) + ", а здесь " +
                              descr::Quoted(text) + ". Если это продолжение текста " + last +
                              ", то его раньше времени закрыла строка «}» выше.");
    }

    void Begin(const THeader& header) {
        TMapString entry;
        entry.Number = header.Number;
        entry.Name = std::string(kMapStringWord) + " " + std::string(header.Digits);
        entry.Line = lineNumber_;
        // try_emplace keeps the index of the first entry with this number; for example, STRING 5
        // at index 0 and again at index 3 gives the second one FirstDefinition 0.
        const auto [first, isNew] = firstOfNumber_.try_emplace(header.Number, table_.Strings.size());
        if (!isNew) entry.FirstDefinition = first->second;
        table_.Strings.push_back(std::move(entry));
        place_ = TPlace::AfterHeader;
    }

    void TakeText(const TLine& line, std::string_view text) {
        if (IsBrace(text, '}')) {
            TMapString& entry = Entry();
            // `}` right where the text begins means it is the line after `{`; the text is then the
            // empty span at that point.
            entry.WithoutLines = line.Begin == entry.Text.Begin;
            // The line end before `}` closes the text and is no part of it.
            entry.Text.End = entry.WithoutLines ? line.Begin : previous_.End;
            place_ = TPlace::Between;
            return;
        }
        // Inside a text, blank and `//` lines are text; only a good header shows that the `}` is
        // missing.
        const THeader header = ReadHeader(text);
        if (header.Kind == THeaderKind::Good) {
            Unclosed("до «" + std::string(TrimSpaces(text)) + "» (" + descr::TMessagePlace().Line(lineNumber_).Words() +
                     ") нет строки «}».");
        }
    }

    [[noreturn]] void NotATable(std::string_view text) {
        std::string message = "это не таблица строк карты (war3map.wts): она состоит из записей " +
                              std::string(kHeaderShape) + ", а здесь " + descr::Quoted(text) + ".";
        // Semicolons, commas or tabs in the first line lead to the CSV hint.
        if (text.find_first_of(";,\t") != std::string_view::npos) message += " Похоже, это таблица CSV.";
        Fail(lineNumber_, message);
    }

    [[noreturn]] void Unclosed(const std::string& problem) {
        Fail(Entry().Line, "текст " + Entry().Name + " не закрыт — " + problem);
    }

    [[noreturn]] void FailAtFault(const TLine& line) {
        // The character is counted from the line's start and from 1, in characters rather than
        // bytes.
        const std::size_t character = descr::CountCharacters(content_.substr(line.Begin, faultAt_ - line.Begin)) + 1;
        const std::string problem =
            content_[faultAt_] == '\0'
                ? "нулевой байт — в таблице строк его быть не может: файл повреждён или это не текст."
                : decoder_.FaultMessage();
        // Inside a text the place is given as a line of the text, counted from TextLine.
        if (place_ == TPlace::InText) {
            throw TInputError(MapStringPlace(shownName_, Entry(), lineNumber_ - Entry().TextLine + 1, character) +
                              ": " + problem);
        }
        throw TInputError(Where(lineNumber_) + ", " + descr::TMessagePlace().Character(character).Words() + ": " +
                          problem);
    }

    // The line, and the entry it belongs to when it is one of an entry's
    // lines before its text.
    std::string Where(std::uint64_t line) {
        std::string words = descr::TMessagePlace().File(shownName_).Line(line).Words();
        // The entry's name is added only for its lines after the header line, since the header
        // line already shows it.
        if (place_ != TPlace::Between && line != Entry().Line) words += " (" + Entry().Name + ")";
        return words;
    }

    [[noreturn]] void Fail(std::uint64_t line, const std::string& problem) {
        throw TInputError(Where(line) + ": " + problem);
    }

    TMapStringTable& table_;
    std::string_view content_;
    const TTextDecoder& decoder_;
    std::string_view shownName_;
    std::size_t faultAt_;
    TPlace place_ = TPlace::Between;
    std::uint64_t lineNumber_ = 0;
    TLine previous_;
    std::unordered_map<std::uint32_t, std::size_t> firstOfNumber_;
};

}  // namespace

TOutputEncoding TTableEncoding::AsOutput() const {
    switch (Source) {
        case TTextSource::Cp1251:
            return TOutputEncoding::Cp1251;
        case TTextSource::Utf16:
            return TOutputEncoding::Utf16;
        default:
            // Every other source is written as UTF-8, with the mark only if the file had one.
            return ByteOrderMark ? TOutputEncoding::Utf8Bom : TOutputEncoding::Utf8;
    }
}

std::string_view TTableEncoding::Start() const {
    if (!ByteOrderMark) return {};
    // The standard byte-order marks: FE FF for UTF-16 big-endian, FF FE for little-endian, and EF
    // BB BF for UTF-8.
    if (Source == TTextSource::Utf16) return BigEndian ? "\xFE\xFF" : "\xFF\xFE";
    return "\xEF\xBB\xBF";
}

std::string_view TMapStringTable::Text(const TMapString& entry) const {
    return std::string_view(Content).substr(entry.Text.Begin, entry.TextBytes());
}

std::vector<TMapStringLine> TMapStringTable::Lines(const TMapString& entry) const {
    std::vector<TMapStringLine> lines;
    if (entry.WithoutLines) return lines;
    const std::string_view text = Text(entry);
    for (std::size_t at = 0;;) {
        const TLine line = LineAt(text, at);
        // Each line keeps its own line end as a view into the text, with no copying.
        lines.push_back({text.substr(line.Begin, line.End - line.Begin), text.substr(line.End, line.Next - line.End)});
        // The text span stops before the last line's end, so the last LineAt reaches the text's
        // size and ends the loop.
        if (line.End == text.size()) return lines;
        at = line.Next;
    }
}

TMapStringTable ReadMapStrings(TByteSource& source, TDeclaredEncoding declared, std::string_view shownName) {
    // Four bytes are enough to tell both archive signatures apart.
    TPeekedSource peeked(source, 4);
    RefuseMapArchive(peeked.Head(), shownName);
    // The decoder reads through the peeked source, so the four bytes already read are not lost.
    TTextDecoder decoder(peeked, declared, std::string(shownName));
    TMapStringTable table;
    // ReadMore is called until it returns false, so the parser and FirstFault get the whole
    // content at once.
    while (decoder.ReadMore(table.Content)) {
    }
    // The encoding is taken after the reading, once the decoder has seen the mark and the bytes.
    table.Encoding = {decoder.Source(), decoder.HadByteOrderMark(), decoder.BigEndian()};
    TTableParser(table, decoder, shownName).Parse();
    return table;
}

std::string MapStringPlace(std::string_view shownName, const TMapString& entry, std::uint64_t textLine,
                           std::optional<std::size_t> character) {
    std::string words = descr::TMessagePlace().File(shownName).Line(entry.TextLine + textLine - 1).Words() + " (" +
                        entry.Name + ", " + descr::TMessagePlace().Line(textLine).Words() + " текста)";
    if (character) words += ", " + descr::TMessagePlace().Character(*character).Words();
    return words;
}

}  // namespace cli
