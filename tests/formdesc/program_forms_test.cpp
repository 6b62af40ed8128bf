// The program's own form descriptions, read as the program reads them, with
// its classes' rules and its window classes' names, and no window system:
// every ui/*.form loads, and a fault put into one is reported at its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "formdesc/program_classes.h"
#include "formdesc/window_names.h"
#include "ui/Unit1_members.h"
#include "ui/Unit2_members.h"

using namespace formdesc;

namespace {

// Each form of the program and the names of its window class.
const std::map<std::string, const TWindowNames*, std::less<>> kWindows = {
    {"Unit1.form", &kUnit1Names},
    {"Unit2.form", &kUnit2Names},
};

std::vector<std::filesystem::path> FormFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LORVANE_UI_DIR))
        if (entry.path().extension() == ".form") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FormText(std::string_view name) {
    return FileText(std::filesystem::path(LORVANE_UI_DIR) / name);
}

void Load(std::string_view text, std::string_view file) {
    CheckNames(ReadForm(text, file), *kWindows.find(file)->second, file);
}

// "file:line:column" of the first `needle` in `text`; columns count characters.
std::string PlaceOf(std::string_view file, std::string_view text, std::string_view needle) {
    const std::size_t at = text.find(needle);
    if (at == std::string_view::npos) return "(nowhere)";
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0: the first line
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto column = std::count_if(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }) +
                        1;
    return std::string(file) + ":" + std::to_string(line) + ":" + std::to_string(column) + ":";
}

}  // namespace

TEST(ProgramForms, EveryFormLoadsWithItsWindowClass) {
    const auto files = FormFiles();
    EXPECT_EQ(files.size(), kWindows.size()) << "a form without its window class here, or the other way round";
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        if (!kWindows.contains(name)) {
            ADD_FAILURE() << name << " has no window class listed in this test";
            continue;
        }
        try {
            Load(FileText(path), name);
        } catch (const TFormError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// Each fault is made by replacing the first `from` in a real form with `to`,
// and is reported where the first `at` then stands.
TEST(ProgramForms, AFaultInARealFormIsReportedAtItsPlace) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* at;
        const char* says;
    };
    const Case cases[] = {
        {"Unit1.form", "DescrMemo: TMemo", "DescrMemo: TRichEdit", "object DescrMemo", "unknown class TRichEdit"},
        {"Unit1.form", "ReadOnly = True", "ReadOnli = True", "ReadOnli", "unknown property ReadOnli of TMemo"},
        // A property of a group the class does not take.
        {"Unit1.form", "Glyph = GLYPH4", "Glyph = GLYPH4\n        WordWrap = True", "WordWrap",
         "unknown property WordWrap of TBitBtn"},
        {"Unit1.form", "ReadOnly = True", "ReadOnly = True\n      OnClick = N2Click", "OnClick = N2Click",
         "unknown property OnClick of TMemo"},
        {"Unit1.form", "ItemHeight = 13", "ItemHeight = \"13\"", "\"13\"", "ItemHeight: expected a number"},
        {"Unit1.form", "    object DescrMemo", "    object N3: TMenuItem\n    end\n    object DescrMemo", "object N3",
         "TMenuItem cannot be placed in TGroupBox"},
        {"Unit1.form", "DescrMemo: TMemo", "ResultMemo: TMemo", "object ResultMemo",
         "the window class has no field named ResultMemo"},
        {"Unit1.form", "Label1: TLabel", "Label1: TButton", "object Label1",
         "the field Label1 is not of class TButton"},
        {"Unit1.form", "OnClick = GenerateDescrBtnClick", "OnClick = GenerateClick", "GenerateClick",
         "the window class has no handler named GenerateClick"},
        {"Unit2.form", "OnClick = Button1Click", "OnClick = Button2Click", "Button2Click",
         "the window class has no handler named Button2Click"},
        {"Unit2.form", "Label9: TLabel", "Label10: TLabel", "object Label10",
         "the window class has no field named Label10"},
    };
    for (const auto& c : cases) {
        std::string text = FormText(c.file);
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.from;
        text.replace(at, std::string_view(c.from).size(), c.to);
        const std::string where = PlaceOf(c.file, text, c.at);
        try {
            Load(text, c.file);
            ADD_FAILURE() << "no error for " << c.to;
        } catch (const TFormError& error) {
            const std::string what = error.what();
            EXPECT_EQ(what.rfind(where, 0), 0u) << what << "\n  expected at " << where;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}
