// Prints the program's form descriptions, read as the program reads them (its
// own resources, its own classes), as JSON for the end-to-end test: for each
// form its caption, its colour and each control's place in the window's client
// area at 96 DPI. Everything outside ASCII is written as \uXXXX, so the output
// passes through any console unchanged.
//
// Usage: form_dump RESOURCE...   (for example: form_dump UNIT1 UNIT2)
#include <cstdio>
#include <string>

#include "formdesc/form_classes.h"
#include "forms/form.h"
#include "forms/win_text.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const wchar_t unit : forms::WideFromUtf8(text)) {
        if (unit >= 0x20 && unit < 0x7F && unit != L'"' && unit != L'\\') {
            out.push_back(static_cast<char>(unit));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(unit));
            out += escaped;
        }
    }
    return out + "\"";
}

std::string List(std::initializer_list<long long> numbers) {
    std::string out = "[";
    for (const long long n : numbers) {
        if (out.size() > 1) out += ", ";
        out += std::to_string(n);
    }
    return out + "]";
}

// Each control's place; a child's is within its parent's client area, which
// for the container controls starts at their own top left corner.
void AddPlaces(const formdesc::TComponentSettings& parent, int left, int top, std::string& out) {
    for (const auto& child : parent.Children) {
        if (child.Class->Kind != formdesc::TClassKind::Control) continue;
        const formdesc::TBounds& b = child.Bounds;
        if (out.back() != '{') out += ", ";
        out += Quoted(child.Name);
        out += ": ";
        out += List({left + b.Left, top + b.Top, b.Width, b.Height});
        AddPlaces(child, left + b.Left, top + b.Top, out);
    }
}

std::string FormJson(const formdesc::TComponentSettings& form) {
    std::string json = "{\"name\": " + Quoted(form.Name) + ", \"caption\": " + Quoted(form.Caption) + ", \"color\": ";
    if (form.Color.Kind == formdesc::TColorSetting::TKind::Rgb) {
        const unsigned rgb = form.Color.Rgb;
        json += List({rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF});
    } else {
        json += "null";
    }
    std::string places = "{";
    AddPlaces(form, 0, 0, places);
    return json + ", \"places\": " + places + "}}";
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "{";
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string resource = argv[i];
            const formdesc::TComponentSettings form =
                forms::ReadFormResource(forms::WideFromUtf8(resource).c_str(), resource);
            if (i > 1) out += ", ";
            out += Quoted(resource);
            out += ": " + FormJson(form);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "form_dump: %s\n", error.what());
        return 1;
    }
    out += "}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
