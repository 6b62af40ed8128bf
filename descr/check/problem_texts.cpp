// The problems' texts, and the surroundings of a place shown in them.
#include "descr/check/problem_texts.h"

#include <algorithm>

#include "descr/shared/counts.h"
#include "descr/shared/text_place.h"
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
    std::string around;
    around.reserve(to - from + std::string_view("……").size());
    if (from > 0) around.append("…");
    around.append(line.substr(from, to - from));
    if (to < line.size()) around += "…";
    return Quoted(around);
}

// «DMG» (аргумент 2)
std::string Named(const TNamedEntry& entry) {
    std::string named = Quoted(entry.Name);
    if (!entry.Origin.Place.empty()) named += " (" + entry.Origin.Place + ")";
    return named;
}

// The kind and the entries involved, each by name and place: what tells one
// mistake from another in every row of a table.
std::string Subject(TProblemKind kind, const TNamedEntry& entry, const TNamedEntry* other = nullptr) {
    std::string subject = std::to_string(static_cast<int>(kind)) + '\t' + Named(entry);
    if (other != nullptr) subject += '\t' + Named(*other);
    return subject;
}

std::string Place(std::size_t character) {
    return TMessagePlace().Character(character).Words() + ": ";
}

// "{name}", "$name$": a new name suggested for an entry, which no word or
// tag holds.
std::string Enclosed(std::string_view open, std::string_view name, std::string_view close) {
    std::string enclosed(open);
    enclosed.append(name).append(close);
    return enclosed;
}

}  // namespace

TDescrProblem BrokenColourTagProblem(std::string_view line, std::size_t at, std::size_t character) {
    const std::string tag(line.substr(at, 2));
    return {TProblemKind::BrokenColourTag,
            Place(character) + "за " + Quoted(tag) +
                " нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: " +
                Surroundings(line, at, 2) + ". Допишите цвет полностью, например " + Quoted(tag + "ffff0000") +
                ", или уберите " + Quoted(tag) + "."};
}

TDescrProblem CutEntryProblem(const TNamedEntry& cutter, const TNamedEntry& cut,
                              const std::optional<std::string>& becomes) {
    std::string text = "переменная " + Named(cutter) + " применяется раньше переменной " + Named(cut) +
                       " и режет её имя: " + Quoted(cut.Name) + " в тексте ";
    text += becomes && becomes->size() <= kBecomesShown ? "становится " + Quoted(*becomes) : "меняется";
    text += ", и " + Quoted(cut.Name) + " уже не подставится. Поставьте " + Quoted(cut.Name) + " раньше " +
            Quoted(cutter.Name) + " или переименуйте одну из них.";
    return {TProblemKind::CutEntry, std::move(text), Subject(TProblemKind::CutEntry, cutter, &cut)};
}

TNameLeftWording::TNameLeftWording(const TNamedEntry& column)
    : nameSize_(column.Name.size()),
      said_("в результате осталось имя " + Quoted(column.Name) + ", потому что в этой строке пуста его ячейка" +
            (column.Origin.Place.empty() ? "" : " (" + column.Origin.Place + ")") + ": "),
      advice_(". Заполните ячейку или уберите " + Quoted(column.Name) + " из описания строки."),
      subject_(Subject(TProblemKind::NameLeftInResult, column)) {}

TDescrProblem TNameLeftWording::At(std::string_view text, std::size_t at, std::size_t character) const {
    std::string said = Place(character);
    const std::string around = Surroundings(text, at, nameSize_);
    said.reserve(said.size() + said_.size() + around.size() + advice_.size());
    said.append(said_).append(around).append(advice_);
    return {TProblemKind::NameLeftInResult, std::move(said), subject_};
}

TDescrProblem UnusedEntryProblem(const TNamedEntry& entry, bool inTable) {
    return {TProblemKind::UnusedEntry, "переменная " + Named(entry) + " ничего не заменила" +
                                           (inTable ? " ни в одной строке" : "") + ": к её очереди такого имени в " +
                                           (inTable ? "текстах" : "тексте") +
                                           " нет. Проверьте, нет ли опечатки в имени, или уберите переменную.",
            Subject(TProblemKind::UnusedEntry, entry)};
}

TDescrProblem UnusedColumnProblem(const TNamedEntry& column) {
    const std::string place = column.Origin.Place.empty() ? "столбец" : column.Origin.Place;
    return {TProblemKind::UnusedColumn,
            place + " " + Quoted(column.Name) +
                " ничего не заменил ни в одной строке: к его очереди такого имени в текстах нет. Проверьте название "
                "столбца или, если это не переменная, укажите его в --key.",
            Subject(TProblemKind::UnusedColumn, column)};
}

namespace {

// The tag a letter after "|" most likely stands for: the same key in the
// Russian layout ("т" is where "n" is, "к" where "r" is), or the Cyrillic
// look-alike of "c".
std::string_view MeantTag(std::string_view letter) {
    if (letter == "с") return "|c";
    if (letter == "С") return "|C";
    if (letter == "т" || letter == "Т") return "|n";
    if (letter == "к" || letter == "К") return "|r";
    return {};
}

constexpr TNounForms kWordNoun = {"слове", "словах", "словах"};

}  // namespace

TDescrProblem UnknownTagProblem(std::string_view text, std::size_t at, std::size_t character, std::string_view letter) {
    std::string typed(1, '|');
    typed.append(letter);
    std::string said = Place(character) + Quoted(typed) +
                       " — не тег игры, она покажет его как текст: " + Surroundings(text, at, typed.size()) + ". ";
    const std::string_view meant = MeantTag(letter);
    if (meant.empty()) {
        said += "Теги игры — «|n», «|r» и «|cAARRGGBB»: исправьте букву после «|».";
    } else {
        if (letter == "с" || letter == "С") said += "Здесь русская буква " + Quoted(letter) + ", а не латинская. ";
        said += "Скорее всего, имелся в виду " + Quoted(meant) + ": наберите его в английской раскладке.";
    }
    return {TProblemKind::UnknownTag, std::move(said)};
}

TDescrProblem EatenTagProblem(const TNamedEntry& entry, std::string_view text, std::size_t at, std::size_t tagAt,
                              std::size_t tagSize) {
    const std::size_t from = std::min(at, tagAt);
    const std::size_t to = std::max(at + entry.Name.size(), tagAt + tagSize);
    return {TProblemKind::EatenTag,
            "переменная " + Named(entry) + " заменяет часть тега " + Quoted(text.substr(tagAt, tagSize)) + ": " +
                Surroundings(text, from, to - from) +
                ", и тег сломается. Переименуйте переменную так, чтобы её имя не задевало теги, например " +
                Quoted(Enclosed("{", entry.Name, "}")) + ".",
            Subject(TProblemKind::EatenTag, entry)};
}

TDescrProblem NameInsideWordProblem(const TNamedEntry& entry, std::size_t places, std::string_view word) {
    std::string said = "переменная " + Named(entry) + " заменила часть слова: " + Quoted(entry.Name) + " внутри " +
                       Quoted(word);
    if (places > 1) said += " (всего в " + DescribeCount(places, kWordNoun) + ")";
    said += ". Если это не опечатка, дайте переменной имя, которого нет в словах, например " +
            Quoted(Enclosed("{", entry.Name, "}")) + " или " + Quoted(Enclosed("$", entry.Name, "$")) + ".";
    return {TProblemKind::NameInsideWord, std::move(said), Subject(TProblemKind::NameInsideWord, entry)};
}

TDescrProblem RepeatedNameProblem(const TNamedEntry& repeat, const TNamedEntry& first) {
    return {TProblemKind::RepeatedName,
            "переменная " + Named(repeat) + " повторяет имя переменной " + Named(first) +
                ", которая применяется раньше и уже заменила это имя везде, так что вторая не применится. Уберите "
                "одну из них или переименуйте.",
            Subject(TProblemKind::RepeatedName, repeat, &first)};
}

}  // namespace descr
