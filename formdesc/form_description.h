// Reading a form description: the text file that gives a window's controls,
// their places, captions, fonts, colours and event handlers. This is the
// generic tree; form_classes.h checks it against the rules of its classes and
// turns it into typed settings.
//
//   object Form1: TForm1
//     Caption = "Lorvane"
//     Bounds = 267, 209, 526, 506      // a list value
//     Color = #C0DCC0                  // RGB; system colours are names
//     object Label1: TLabel
//       ...
//     end
//   end
//
// Values are numbers, "strings" (UTF-8, with \" and \\), names, #RRGGBB
// colours, or comma-separated lists of those. "//" starts a comment.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace formdesc {

struct TSourcePos {
    int Line = 0;
    int Column = 0;
};

struct TFormValue {
    enum class TKind { Number, String, Name, Color, List };
    TKind Kind = TKind::Number;
    long long Number = 0;           // Number, and Color as 0xRRGGBB
    std::string Text;               // String and Name
    std::vector<TFormValue> Items;  // List
    TSourcePos Pos;
};

struct TFormProperty {
    std::string Key;  // may be dotted: Font.Height
    TFormValue Value;
    TSourcePos Pos;
};

struct TFormObject {
    std::string Name;
    std::string ClassName;
    TSourcePos Pos;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

// A fault in a form description, with the file, line and column it was found
// at; what() reads "Unit1.form:12:5: unknown property Foo of TLabel".
// It derives from std::exception alone: the standard error classes bring the
// library's second string type into the window program.
class TFormError : public std::exception {
public:
    TFormError(std::string_view file, TSourcePos pos, std::string_view message);
    const char* what() const noexcept override { return text_.c_str(); }
    std::string File;
    TSourcePos Pos;
    std::string Message;

private:
    std::string text_;
};

TFormObject ParseFormDescription(std::string_view text, std::string_view fileName);

}  // namespace formdesc
