// A small tokenizer and recursive-descent reader for form descriptions.
#include "formdesc/form_description.h"

#include <cctype>
#include <charconv>

#include "descr/shared/utf8.h"

namespace formdesc {

namespace {

std::string FormatError(std::string_view file, TSourcePos pos, std::string_view message) {
    return std::string(file) + ":" + std::to_string(pos.Line) + ":" + std::to_string(pos.Column) + ": " +
           std::string(message);
}

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class TReader {
public:
    TReader(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    TFormObject ReadFile() {
        SkipBlanks();
        TFormObject root = ReadObject();
        SkipBlanks();
        if (!AtEnd()) Fail(Pos(), "text after the last \"end\"");
        return root;
    }

private:
    [[noreturn]] void Fail(TSourcePos pos, std::string_view message) const { throw TFormError(file_, pos, message); }

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    TSourcePos Pos() const { return {line_, column_}; }

    void Advance() {
        const auto c = static_cast<unsigned char>(text_[at_++]);
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if (!descr::IsUtf8Continuation(static_cast<char>(c))) {
            ++column_;  // columns count characters; UTF-8 continuation bytes add none
        }
    }

    void SkipBlanks() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                Advance();
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                while (!AtEnd() && Peek() != '\n') Advance();
            } else {
                break;
            }
        }
    }

    std::string ReadName(std::string_view what) {
        SkipBlanks();
        if (!IsNameStart(Peek())) Fail(Pos(), "expected " + std::string(what));
        const std::size_t start = at_;
        while (!AtEnd() && IsNameChar(Peek())) Advance();
        return std::string(text_.substr(start, at_ - start));
    }

    void Expect(char c) {
        SkipBlanks();
        if (Peek() != c) Fail(Pos(), std::string("expected \"") + c + "\"");
        Advance();
    }

    TFormObject ReadObject() {
        SkipBlanks();
        TFormObject object;
        object.Pos = Pos();
        if (ReadName("\"object\"") != "object") Fail(object.Pos, "expected \"object\"");
        object.Name = ReadName("an object name");
        Expect(':');
        object.ClassName = ReadName("a class name");
        for (;;) {
            SkipBlanks();
            if (AtEnd()) Fail(Pos(), "missing \"end\" of object " + object.Name);
            const TSourcePos pos = Pos();
            const std::size_t mark = at_;
            const int markLine = line_, markColumn = column_;
            const std::string word = ReadName("a property, \"object\" or \"end\"");
            if (word == "end") return object;
            if (word == "object") {
                at_ = mark, line_ = markLine, column_ = markColumn;
                object.Children.push_back(ReadObject());
                continue;
            }
            TFormProperty property;
            property.Key = word;
            property.Pos = pos;
            while (Peek() == '.') {
                Advance();
                const std::string part = ReadName("a property name after \".\"");
                property.Key.append(1, '.').append(part);
            }
            Expect('=');
            property.Value = ReadValue();
            object.Properties.push_back(std::move(property));
        }
    }

    TFormValue ReadValue() {
        TFormValue first = ReadItem();
        SkipBlanks();
        if (Peek() != ',') return first;
        TFormValue list;
        list.Kind = TFormValue::TKind::List;
        list.Pos = first.Pos;
        list.Items.push_back(std::move(first));
        while (Peek() == ',') {
            Advance();
            list.Items.push_back(ReadItem());
            SkipBlanks();
        }
        return list;
    }

    TFormValue ReadItem() {
        SkipBlanks();
        TFormValue value;
        value.Pos = Pos();
        const char c = Peek();
        if (c == '"') return ReadString(value);
        if (c == '#') {
            Advance();
            const std::size_t start = at_;
            while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(Peek()))) Advance();
            if (at_ - start != 6) Fail(value.Pos, "a colour is # and six hex digits, #RRGGBB");
            value.Kind = TFormValue::TKind::Color;
            std::from_chars(text_.data() + start, text_.data() + at_, value.Number, 16);
            return value;
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t start = at_;
            Advance();
            while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) Advance();
            const auto result = std::from_chars(text_.data() + start, text_.data() + at_, value.Number);
            if (result.ec != std::errc{}) Fail(value.Pos, "not a number");
            value.Kind = TFormValue::TKind::Number;
            return value;
        }
        if (IsNameStart(c)) {
            value.Kind = TFormValue::TKind::Name;
            value.Text = ReadName("a name");
            return value;
        }
        Fail(value.Pos, "expected a value");
    }

    TFormValue ReadString(TFormValue& value) {
        value.Kind = TFormValue::TKind::String;
        Advance();
        for (;;) {
            if (AtEnd() || Peek() == '\n') Fail(value.Pos, "string not closed on its line");
            const char c = Peek();
            Advance();
            if (c == '"') return value;
            if (c == '\\') {
                const char escaped = Peek();
                if (escaped != '"' && escaped != '\\') Fail(Pos(), "only \\\" and \\\\ are escapes");
                Advance();
                value.Text.push_back(escaped);
            } else {
                value.Text.push_back(c);
            }
        }
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

TFormError::TFormError(std::string_view file, TSourcePos pos, std::string_view message)
    : std::runtime_error(FormatError(file, pos, message)), File(file), Pos(pos), Message(message) {}

TFormObject ParseFormDescription(std::string_view text, std::string_view fileName) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark from an editor
    return TReader(text, fileName).ReadFile();
}

}  // namespace formdesc
