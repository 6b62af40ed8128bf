// Public maps' string tables (data/map_strings/README.md names them) read,
// written back untouched and with one string changed: as their repositories
// keep them, and with CR LF and a byte-order mark as the editor writes them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/strings/map_string_reader.h"
#include "cli/strings/map_string_writer.h"
#include "tests/cli/memory_source.h"

using namespace cli;

namespace {

std::optional<std::string> LoadFile(const std::string& path) {
    // Binary mode keeps CR bytes as stored; nullopt when the file cannot be opened, which the
    // tests turn into a skip.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The next search starts after the inserted text, so replacing "\n" with "\r\n" never meets
    // the "\n" it just wrote and cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The file as the editor writes it: a mark, CR LF line ends.
std::string AsTheEditorWrites(const std::string& lf) {
    return "\xEF\xBB\xBF" + ReplaceAll(lf, "\n", "\r\n");
}

TMapStringTable Read(const std::string& bytes) {
    // Pieces of 4096 bytes, so the larger tables reach the reader over several reads.
    TMemorySource source(bytes, 4096);
    return ReadMapStrings(source, TDeclaredEncoding::Utf8, "«war3map.wts»");
}

// One string is replaced and everything else is written through, with Finish closing the output.
std::string Write(const TMapStringTable& table, std::size_t index, const std::vector<std::string>& lines) {
    std::string out;
    TMapStringWriter writer(table, [&out](std::string_view piece) { out.append(piece); });
    writer.Replace(index, lines);
    writer.Finish();
    return out;
}

// Line texts without their ends, the form Replace takes, so feeding them back should reproduce the
// file.
std::vector<std::string> TextLines(const TMapStringTable& table, const TMapString& entry) {
    std::vector<std::string> lines;
    for (const TMapStringLine& line : table.Lines(entry)) lines.emplace_back(line.Text);
    return lines;
}

// What is known of each table, from the file itself, and the string changed.
struct TPublicTable {
    std::string_view path;  // under tests/
    // The numbers of all entries in file order; the test also checks that no number is defined
    // twice.
    std::vector<std::uint32_t> numbers;
    std::size_t changed;                // which string is changed...
    std::vector<std::string> lines;     // ...its lines as they are...
    std::vector<std::string> comments;  // ...its comments...
    // A piece of the file around the changed text, written with LF and turned to CR LF for the
    // editor form. It must occur once in the file, which is why several pieces take in the `{`
    // line, the `}` line or the header.
    std::string_view oldText, newText;  // ...and the text replaced, with LF line ends
    // The lines handed to Replace; joined with the file's breaks, they must turn oldText into
    // newText.
    std::vector<std::string> newLines;
};

// The changes cover splitting the last line in two, adding a line after a single line (whose break
// then comes from the `{` line), filling an empty line with a CJK character, turning a one-space
// line into an empty one, and splitting a one-line string.
const TPublicTable kTables[] = {
    {"cli/data/map_strings/frostmorn_lia.wts",
     {0, 1, 2, 3, 15, 16, 17, 18, 42},
     6,
     {"|Cffff0000by ЦeЗapЬ|R", "", "|Cff107015https://forum.onligamez.ru/|R", "", "|Cffff0000edited by Get.Louder|R"},
     {},
     "\n|Cffff0000edited by Get.Louder|R\n}",
     "\n|Cffff0000edited by|R\nLorvane\n}",
     {"|Cffff0000by ЦeЗapЬ|R", "", "|Cff107015https://forum.onligamez.ru/|R", "", "|Cffff0000edited by|R", "Lorvane"}},
    {"cli/data/map_strings/chosensero_warcraft3map.wts",
     {1, 2, 11, 26, 39, 40, 41, 63},
     4,
     {"Время игры;", ""},
     {},
     "{\nВремя игры;\n\n}",
     "{\nновое\n\nвремя\n}",
     {"новое", "", "время"}},
    {"cli/data/map_strings/chosensero_warcraft3map.wts",
     {1, 2, 11, 26, 39, 40, 41, 63},
     6,
     {"W"},
     {"Войска: nheb (Эльфийские казармы), Hotkey (Горячая клавиша)"},
     "{\nW\n}",
     "{\nЗ\n}",
     {"З"}},
    {"cli/data/map_strings/olegsgames100_hero_arena.wts",
     {1, 2, 10, 11, 347, 348, 349},
     3,
     {"Луч по направлению взгляда отмечает врагов; попадания накапливают доблесть. |cff7acfffПерезарядка: 6.7 с|r. "
      "Мана: 26. Ранг 2/5."},
     {"Abilities: A101 (), Ubertip (Tooltip - Normal - Extended)"},
     "Ранг 2/5.\n}",
     "Ранг 2/5.\nРанг 3/5.\n}",
     {"Луч по направлению взгляда отмечает врагов; попадания накапливают доблесть. |cff7acfffПерезарядка: 6.7 с|r. "
      "Мана: 26. Ранг 2/5.",
      "Ранг 3/5."}},
    {"cli/data/map_strings/lal1357_input.wts",
     {18,  20,  236, 582, 583, 584, 585, 586, 587, 588, 601, 602, 750, 751, 752, 753, 754, 755,
      756, 757, 758, 759, 760, 761, 762, 763, 764, 765, 766, 767, 768, 769, 770, 771, 904, 905,
      907, 908, 909, 910, 911, 912, 922, 923, 924, 925, 926, 927, 928, 929, 930, 931, 932, 933,
      934, 935, 936, 937, 938, 939, 966, 967, 968, 969, 970, 971, 972, 973, 974},
     10,
     {""},
     {},
     "STRING 601\n{\n\n}",
     "STRING 601\n{\n空\n}",
     {"空"}},
    {"cli/data/map_strings/jaccouille_fvg.wts",
     {1, 66, 67, 68, 69, 6714, 6715, 7653, 7655, 9431},
     8,
     {"Press |cffFF0202Escape|r to use the |cffff0000Mass Control Commands|r of your Advanced Death Tower.", "",
      "|cffff0000Commands:|r -mb/mbu, -notk, -cam #, -switch, -kick/afk #, -name #, -modes, -advcontrol", " ",
      "|cff999999Fight as a team or die alone.|r", "",
      "|cff1FBF00Visit |rFvG.jimdo.com|cff1FBF00 to contact me and |rtiny.cc/fvg-latest|cff1FBF00 for the latest "
      "version.|r",
      "", "|cffFFCC00Good Luck and Have Fun!|r"},
     {},
     "\n \n|cff999999Fight",
     "\n\n|cff999999Fight",
     {"Press |cffFF0202Escape|r to use the |cffff0000Mass Control Commands|r of your Advanced Death Tower.", "",
      "|cffff0000Commands:|r -mb/mbu, -notk, -cam #, -switch, -kick/afk #, -name #, -modes, -advcontrol", "",
      "|cff999999Fight as a team or die alone.|r", "",
      "|cff1FBF00Visit |rFvG.jimdo.com|cff1FBF00 to contact me and |rtiny.cc/fvg-latest|cff1FBF00 for the latest "
      "version.|r",
      "", "|cffFFCC00Good Luck and Have Fun!|r"}},
    {"descr/data/public_map_strings.wts",
     {1,   3,   5,   20,  43,  44,  45,  53,  57,  58,    64,    65,    74,    76,    93,    113,  153,
      161, 184, 190, 192, 229, 230, 251, 252, 253, 50001, 50002, 50003, 50005, 50007, 50009, 50015},
     1,
     {"Roflan karta"},
     {},
     "{\nRoflan karta\n}",
     "{\nRoflan\nkarta\n}",
     {"Roflan", "karta"}},
};

}  // namespace

TEST(MapStringsOfPublicMaps, ReadWrittenBackAndChanged) {
    for (const TPublicTable& t : kTables) {
        const auto stored = LoadFile(std::string(LORVANE_TESTS_DIR "/") + std::string(t.path));
        // GTEST_SKIP returns from the test, so one unreadable fixture also skips every table after
        // it, while tables already checked keep their results.
        if (!stored) GTEST_SKIP() << t.path << " cannot be read here";
        // Each table runs twice: as stored, and with a mark and CR LF as the editor writes it.
        for (const bool editor : {false, true}) {
            const std::string bytes = editor ? AsTheEditorWrites(*stored) : *stored;
            const std::string_view crlf = editor ? "\r\n" : "\n";
            const std::string where = std::string(t.path) + (editor ? ", CR LF with a mark" : "");
            const TMapStringTable table = Read(bytes);
            std::vector<std::uint32_t> numbers;
            for (const TMapString& entry : table.Strings) {
                numbers.push_back(entry.Number);
                // None of these tables defines a number twice.
                EXPECT_FALSE(entry.FirstDefinition) << where << ", " << entry.Name;
            }
            EXPECT_EQ(numbers, t.numbers) << where;
            const TMapString& entry = table.Strings.at(t.changed);
            EXPECT_EQ(TextLines(table, entry), t.lines) << where;
            EXPECT_EQ(entry.Comments, t.comments) << where;
            // Giving the string its own lines back must reproduce the file byte for byte.
            EXPECT_EQ(Write(table, t.changed, t.lines), bytes) << where;
            const std::string oldText = ReplaceAll(std::string(t.oldText), "\n", crlf);
            // Equal first and last matches mean the piece occurs once, so the expected output
            // below changes only that string; otherwise ASSERT ends the whole test.
            ASSERT_EQ(bytes.find(oldText), bytes.rfind(oldText)) << where << ": the text replaced is not unique";
            // The expected file is the input with just that piece swapped for newText, in the same
            // line ends.
            EXPECT_EQ(Write(table, t.changed, t.newLines),
                      ReplaceAll(bytes, oldText, ReplaceAll(std::string(t.newText), "\n", crlf)))
                << where;
        }
    }
}

// The editor's `//` lines name the object and the field, in the editor's
// language; a text keeps its spaces at the ends.
TEST(MapStringsOfPublicMaps, WhatTheEditorWroteIsKept) {
    const auto stored = LoadFile(LORVANE_TESTS_DIR "/cli/data/map_strings/frostmorn_lia.wts");
    if (!stored) GTEST_SKIP() << "the fixture cannot be read here";
    const TMapStringTable table = Read(*stored);
    ASSERT_EQ(table.Strings.size(), 9u);
    ASSERT_EQ(table.Strings[0].Comments.size(), 1u);
    // Only the ends of the comment are compared, so the object's name between the parentheses goes
    // unchecked.
    EXPECT_TRUE(table.Strings[0].Comments[0].starts_with("Войска: H005 (")) << table.Strings[0].Comments[0];
    EXPECT_TRUE(table.Strings[0].Comments[0].ends_with("), Ubertip (Подсказка: подробная)"))
        << table.Strings[0].Comments[0];
    EXPECT_EQ(table.Strings[0].Name, "STRING 0");
    EXPECT_EQ(table.Text(table.Strings[5]), "8");
    // The final space stays, since the reader keeps spaces at a text's ends.
    EXPECT_TRUE(table.Text(table.Strings[8]).ends_with("ь ")) << table.Text(table.Strings[8]);
    // Line and TextLine both count file lines from one; here the text starts three lines after the
    // header.
    EXPECT_EQ(table.Strings[8].Line, 49u);
    EXPECT_EQ(table.Strings[8].TextLine, 52u);
}
