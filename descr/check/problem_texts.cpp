// The problems' texts, and the surroundings of a place shown in them.
#include "descr/check/problem_texts.h"

#include "descr/shared/utf8.h"
#include "descr/shared/visible_text.h"

namespace descr {

namespace {

// Characters shown on either side of a place in a problem's text.
constexpr std::size_t kContextCharacters = 12;
// A cut name's new form is shown only up to this many bytes.
constexpr std::size_t kBecomesShown = 60;

// «…урона |cff00Огонь…»: the text around the place, "…" where it is cut.
std::string Surroundings(std::string_view line, std::size_t at, std::size_t length) {
    const std::size_t from = Utf8CharactersBack(line, at, kContextCharacters);
    const std::size_t to = Utf8CharactersOn(line, at + length, kContextCharacters);
    return Quoted((from > 0 ? "…" : "") + std::string(line.substr(from, to - from)) + (to < line.size() ? "…" : ""));
}

// «DMG» (аргумент 2)
std::string Named(const TNamedEntry& entry) {
    std::string named = Quoted(entry.Name);
    if (!entry.Origin.Place.empty()) named += " (" + entry.Origin.Place + ")";
    return named;
}

std::string Place(std::size_t character) {
    return "символ " + std::to_string(character) + ": ";
}

}  // namespace

TDescrProblem BrokenColourTagProblem(std::string_view line, std::size_t at, std::size_t character) {
    const std::string tag(line.substr(at, 2));
    return {TProblemKind::BrokenColourTag,
            Place(character) + "за «" + tag +
                "» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: " +
                Surroundings(line, at, 2) + ". Допишите цвет полностью, например «" + tag + "ffff0000», или уберите «" +
                tag + "»."};
}

TDescrProblem CutEntryProblem(const TNamedEntry& cutter, const TNamedEntry& cut,
                              const std::optional<std::string>& becomes) {
    std::string text = "переменная " + Named(cutter) + " применяется раньше переменной " + Named(cut) +
                       " и режет её имя: " + Quoted(cut.Name) + " в тексте ";
    text += becomes && becomes->size() <= kBecomesShown ? "становится " + Quoted(*becomes) : "меняется";
    text += ", и " + Quoted(cut.Name) + " уже не подставится. Поставьте " + Quoted(cut.Name) + " раньше " +
            Quoted(cutter.Name) + " или переименуйте одну из них.";
    return {TProblemKind::CutEntry, std::move(text)};
}

TDescrProblem NameLeftProblem(const TNamedEntry& column, std::string_view text, std::size_t at, std::size_t character) {
    std::string place = column.Origin.Place.empty() ? "" : " (" + column.Origin.Place + ")";
    return {TProblemKind::NameLeftInResult, Place(character) + "в результате осталось имя " + Quoted(column.Name) +
                                                ", потому что в этой строке пуста его ячейка" + place + ": " +
                                                Surroundings(text, at, column.Name.size()) +
                                                ". Заполните ячейку или уберите " + Quoted(column.Name) +
                                                " из описания строки."};
}

TDescrProblem UnusedEntryProblem(const TNamedEntry& entry, bool inTable) {
    return {TProblemKind::UnusedEntry, "переменная " + Named(entry) + " ничего не заменила" +
                                           (inTable ? " ни в одной строке" : "") + ": к её очереди такого имени в " +
                                           (inTable ? "текстах" : "тексте") +
                                           " нет. Проверьте, нет ли опечатки в имени, или уберите переменную."};
}

TDescrProblem UnusedColumnProblem(const TNamedEntry& column) {
    const std::string place = column.Origin.Place.empty() ? "столбец" : column.Origin.Place;
    return {TProblemKind::UnusedColumn,
            place + " " + Quoted(column.Name) +
                " ничего не заменил ни в одной строке: к его очереди такого имени в текстах нет. Проверьте название "
                "столбца или, если это не переменная, укажите его в --key."};
}

}  // namespace descr
