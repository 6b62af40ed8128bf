// The check of one description: each problem's wording, the problems a list
// of entries gives, the same problems whichever way the entries are applied,
// and a result that is the same bytes with the check or without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "descr/apply_variables.h"
#include "descr/check/entry_watch.h"
#include "descr/check/tag_checks.h"
#include "descr/descr_lines.h"
#include "descr/description_check.h"
#include "descr/generate_description.h"
#include "descr/generation.h"

using namespace descr;

namespace {

std::vector<std::string> ColourTagProblems(std::string_view line) {
    std::vector<TDescrProblem> problems;
    CheckColourTags(line, problems);
    std::vector<std::string> texts;
    for (const auto& problem : problems) {
        EXPECT_EQ(problem.Kind, TProblemKind::BrokenColourTag);
        texts.push_back(problem.Text);
    }
    return texts;
}

// Entries given as arguments 1, 2, ... of -v, except those marked shared.
std::vector<TEntryOrigin> Arguments(std::size_t count, std::vector<std::size_t> shared = {}) {
    std::vector<TEntryOrigin> origins;
    for (std::size_t i = 0; i < count; ++i) origins.push_back({"аргумент " + std::to_string(i + 1), true, false});
    for (const std::size_t i : shared) origins[i].ReportUnused = false;
    return origins;
}

// The entries generated with the check, each with its origin.
TCheckedDescription CheckedWithOrigins(std::span<const std::string_view> lines, const TVariableList& list,
                                       const std::vector<TEntryOrigin>& origins) {
    const std::vector<TVariable> entries = list.Split();
    return Generate({lines, entries, origins, {{}, true, false}});
}

// A problem as "kind: its first words", enough to tell problems apart.
std::string Brief(const TDescrProblem& problem) {
    static const char* const kKinds[] = {"colour",  "cut",       "left",   "unused",
                                         "unused column", "unknown tag", "eaten tag", "inside", "repeated"};
    const std::string& text = problem.Text;
    std::size_t end = 0;
    for (int words = 0; words < 5 && end != std::string::npos; ++words) end = text.find(' ', end + 1);
    return std::string(kKinds[static_cast<int>(problem.Kind)]) + ": " + text.substr(0, end);
}

std::vector<std::string> Briefs(const std::vector<TDescrProblem>& problems) {
    std::vector<std::string> briefs;
    for (const auto& problem : problems) briefs.push_back(Brief(problem));
    return briefs;
}

}  // namespace

// Whole tags in either case, tags that are not colour tags, and "|" as text
// are fine; a colour tag cut short is reported at its character with the text
// around it, cut with "…" beyond twelve characters either side.
TEST(CheckColourTags, ReportsEachTagWithoutEightHexDigits) {
    const std::string advice = ". Допишите цвет полностью, например «|cffff0000», или уберите «|c».";
    const std::string lead =
        ": за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: ";
    struct Case {
        std::string_view line;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"", {}},
        {"|cffff0000Огонь|r, |CFF808080дым|R|nтекст|", {}},
        {"50|% урона |x", {}},
        {"|cff00Огонь", {"символ 1" + lead + "«|cff00Огонь»" + advice}},
        {"Наносит урон: |Cffgg0000Огненный шар|r всем врагам",
         {"символ 15: за «|C» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: "
          "«…носит урон: |Cffgg0000Огне…». Допишите цвет полностью, например «|Cffff0000», или уберите «|C»."}},
        {"a|c b|c", {"символ 2" + lead + "«a|c b|c»" + advice, "символ 6" + lead + "«a|c b|c»" + advice}},
        // Control characters around it show as their symbols, as in every message.
        {"a\tb|c\x7F\x01", {"символ 4" + lead + "«a␉b|c␡␁»" + advice}},
        {"конец |cff00ff0", {"символ 7" + lead + "«конец |cff00ff0»" + advice}},  // a tag at the very end
    };
    for (const Case& c : cases) EXPECT_EQ(ColourTagProblems(c.line), c.problems) << c.line;
}

// Every other wording, each naming what is wrong, where, and what to do.
TEST(DescriptionCheck, ProblemWordings) {
    const std::vector<std::string_view> lines = {"Урон: DMG/DMG2"};
    const auto cut = CheckedWithOrigins(lines, TVariableList({"DMG=75", "DMG2=150", "DMGG=1"}), Arguments(3));
    EXPECT_EQ(cut.Result.Text, "Урон: 75/752");
    ASSERT_EQ(cut.Problems.size(), 2u);
    EXPECT_EQ(cut.Problems[0].Kind, TProblemKind::CutEntry);
    EXPECT_EQ(cut.Problems[0].Text,
              "переменная «DMG» (аргумент 1) применяется раньше переменной «DMG2» (аргумент 2) и режет её имя: "
              "«DMG2» в тексте становится «752», и «DMG2» уже не подставится. Поставьте «DMG2» раньше «DMG» или "
              "переименуйте одну из них.");
    EXPECT_EQ(cut.Problems[1].Kind, TProblemKind::UnusedEntry);
    EXPECT_EQ(cut.Problems[1].Text,
              "переменная «DMGG» (аргумент 3) ничего не заменила: к её очереди такого имени в тексте нет. "
              "Проверьте, нет ли опечатки в имени, или уберите переменную.");

    // The window's list names an entry by its row, and never reports one unused.
    const auto listed =
        GenerateCheckedDescription(lines, TVariableList({"DMG=" + std::string(70, 'x'), "DMG2=1", "q=1"}), {});
    ASSERT_EQ(listed.Problems.size(), 1u);
    EXPECT_EQ(listed.Problems[0].Text,
              "переменная «DMG» (строка 1 списка) применяется раньше переменной «DMG2» (строка 2 списка) и режет её "
              "имя: «DMG2» в тексте меняется, и «DMG2» уже не подставится. Поставьте «DMG2» раньше «DMG» или "
              "переименуйте одну из них.");
}

// The problems each list of entries gives, and the result, which the check
// never changes.
TEST(DescriptionCheck, ProblemsOfTheEntries) {
    struct Case {
        std::string_view text;
        std::vector<std::string> entries;
        std::vector<std::size_t> shared;  // entries from a file, shared by many texts
        std::string_view result;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"Урон: DMG/DMG2",
         {"DMG=75", "DMG2=150"},
         {},
         "Урон: 75/752",
         {"cut: переменная «DMG» (аргумент 1) применяется"}},
        {"Урон: DMG/DMG2", {"DMG2=150", "DMG=75"}, {}, "Урон: 75/150", {}},
        // Entries of one name: not a cut; the second, which the first leaves
        // nothing to replace, is reported as a repeat (and not as unused).
        {"DMG DMG", {"DMG=1", "DMG=2"}, {}, "1 1", {"repeated: переменная «DMG» (аргумент 2) повторяет"}},
        {"DMG", {"DMG=DMG", "DMG=2"}, {}, "2", {}},
        // The later name is not in the text: nothing to cut, and it is unused.
        {"DMG", {"DMG=75", "DMG2=150"}, {}, "75", {"unused: переменная «DMG2» (аргумент 2) ничего"}},
        // The later name comes in with the earlier entry's own value: no cut.
        {"DMG", {"DMG=DMG2", "DMG2=5"}, {}, "5", {}},
        // ...but one brought in before the earlier entry's turn is cut.
        {"Z", {"Z=DMG2", "DMG=75", "DMG2=150"}, {}, "752", {"cut: переменная «DMG» (аргумент 2) применяется"}},
        // A name another value brings in is used at its turn; one that comes
        // in after its turn is not.
        {"A", {"A=X", "X=1"}, {}, "1", {}},
        {"A", {"X=1", "A=X"}, {}, "X", {"unused: переменная «X» (аргумент 1) ничего"}},
        // Entries from a file are never reported unused.
        {"текст", {"a=1", "b=2"}, {0, 1}, "текст", {}},
        {"текст", {"a=1", "b=2"}, {0}, "текст", {"unused: переменная «b» (аргумент 2) ничего"}},
        // The entries' problems first, then the line's.
        {"|cDMG|r x",
         {"x=DMG2", "DMG=ff", "DMG2=ffffffff"},
         {},
         "|cff|r ff2",
         {"cut: переменная «DMG» (аргумент 2) применяется", "colour: символ 1: за «|c» нет"}},
        // A name cut counts as found: it is not reported unused as well.
        {"ab abc",
         {"b=1", "a=2", "abc=3"},
         {},
         "21 21c",
         {"cut: переменная «b» (аргумент 1) применяется", "inside: переменная «b» (аргумент 1) заменила"}},
    };
    for (const Case& c : cases) {
        const auto lines = SplitDescrText(c.text);
        const TVariableList entries(c.entries);
        const auto checked = CheckedWithOrigins(lines, entries, Arguments(c.entries.size(), c.shared));
        ASSERT_TRUE(checked.Result.Ok()) << c.text;
        EXPECT_EQ(checked.Result.Text, c.result) << c.text;
        EXPECT_EQ(checked.Result.Text, GenerateDescription(lines, entries, {}).Text) << c.text;
        EXPECT_EQ(Briefs(checked.Problems), c.problems) << c.text;
    }
}

TEST(DescriptionCheck, NoProblemsWhenTheGenerationFails) {
    const std::string text = "a|c" + std::string(1 << 20, 'a');
    const std::vector<std::string_view> lines = {text};
    const auto checked = GenerateCheckedDescription(lines, TVariableList(std::vector<std::string>(5, "a=aa")), {});
    EXPECT_FALSE(checked.Result.Ok());
    EXPECT_TRUE(checked.Problems.empty());
}

// The plain pass and the index see the same cuts and the same names, with
// names cut across the index's chunks too, and a watch that stops at the
// first cut stops either way.
TEST(DescriptionCheck, EitherWayOfApplyingSeesTheSame) {
    struct Case {
        std::string text;
        std::vector<std::string> entries;
        std::vector<std::string> problems;
        std::vector<unsigned char> found;
    };
    const std::string filler(300, '.');
    const Case cases[] = {
        {"Урон: DMG/DMG2", {"DMG=75", "DMG2=150"}, {"cut: переменная «DMG» (аргумент 1) применяется"}, {1, 1}},
        {filler + "DMG2" + filler + "DMG",
         {"DMG=75", "DMG2=150", "q=1"},
         {"cut: переменная «DMG» (аргумент 1) применяется"},
         {1, 1, 0}},
        {filler + "Z" + filler,
         {"Z=DMG2", "DMG=75", "DMG2=150"},
         {"cut: переменная «DMG» (аргумент 2) применяется"},
         {1, 1, 1}},
        {filler + "DMG" + filler + "DMG2", {"DMG2=150", "DMG=75", "DMGG=1"}, {}, {1, 1, 0}},
        {filler + "ab" + filler,
         {"b=1", "a=2", "abc=3", "ab=4"},
         {"cut: переменная «b» (аргумент 1) применяется", "inside: переменная «b» (аргумент 1) заменила"},
         {1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<TVariable> entries;
        std::vector<std::string_view> names;
        for (const auto& entry : c.entries) {
            entries.push_back(SplitVariableEntry(entry));
            names.push_back(entries.back().Name);
        }
        const TVariableCheck check(names, Arguments(c.entries.size()));
        std::string expectedText;
        for (const TApplyRoute route : {TApplyRoute::Plain, TApplyRoute::Indexed}) {
            for (const std::size_t chunkSize : {1, 3, 256}) {
                const TApplyTuning tuning{.Route = route, .ChunkSize = chunkSize};
                std::vector<TDescrProblem> problems;
                std::vector<unsigned char> found(entries.size(), 0);
                TEntryWatch watch(check, {entries, {}, {}}, found, &problems);
                TApplyTrace trace;
                const auto result = ApplyVariablesWith(c.text, entries, tuning, &trace, &watch);
                ASSERT_TRUE(result.Ok());
                EXPECT_EQ(trace.Indexed, route == TApplyRoute::Indexed);
                EXPECT_EQ(result.Text, ApplyVariablesWith(c.text, entries, tuning).Text);
                EXPECT_EQ(Briefs(problems), c.problems) << c.text.substr(0, 20) << " chunk " << chunkSize;
                EXPECT_EQ(found, c.found) << c.text.substr(0, 20) << " chunk " << chunkSize;

                std::vector<unsigned char> seen(entries.size(), 0);
                TEntryWatch stopping(check, {entries, {}, {}}, seen, nullptr);
                const auto stopped = ApplyVariablesWith(c.text, entries, tuning, &trace, &stopping);
                EXPECT_EQ(trace.Stopped, !c.problems.empty());
                EXPECT_EQ(stopped.Ok(), c.problems.empty());
            }
        }
    }
}
