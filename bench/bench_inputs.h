// Generator inputs for the benchmark and for descr_bench_cli, built in code
// from fixed seeds so every run, and every program, sees the same bytes.
//
//   typical      about 4 KiB over 40 lines, 20 variables, both options on;
//   large        about 1 MiB of Cyrillic game text with numbers and colour
//                tags over 8,192 lines, 1,000 variables (most of them used in
//                the text), both options on;
//   adversarial  1 MiB of "a" in one line and one entry whose name defeats
//                naive and skip-based search, either absent from the text or
//                planted in it 16 times; look-alikes off, so the time is the
//                search's;
//   dense        1 MiB of "a" and 200 entries alternating a=b and b=a: every
//                byte is replaced by every entry;
//   absent-names 16 MiB of game text and 100,000 entries whose names do not
//                occur in it, both options on;
//   one-letter-names
//                1 MiB of random small Latin letters and 1,000 entries, each
//                a letter for a letter: every name occurs in every chunk of
//                a few hundred bytes, where an index cannot help;
//   pasted-value 1 MiB of "a" holding one name twice, and one entry whose
//                value is a pasted text of 4 MiB: for the memory a
//                generation takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descr/generate_description.h"
#include "descr/variable_entry.h"
#include "descr/variable_list.h"

namespace lorvane::bench {

struct TBenchInput {
    std::vector<std::string> Lines;
    std::vector<std::string> Entries;
    descr::TDescrOptions Options;

    std::vector<std::string_view> LineViews() const { return {Lines.begin(), Lines.end()}; }
    descr::TVariableList Variables() const { return descr::TVariableList(Entries); }
    // Bytes of the joined description, the text every entry is applied to.
    std::size_t DescriptionBytes() const {
        std::size_t bytes = 0;
        for (const auto& line : Lines) bytes += line.size();
        if (Options.ReplaceToN && !Lines.empty()) bytes += 2 * (Lines.size() - 1);
        return bytes;
    }
};

// SplitMix64: tiny, and unlike the standard distributions it gives the same
// numbers with every compiler and library.
class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, n); n > 0.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool Chance(unsigned percent) { return Below(100) < percent; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::uint64_t state_;
};

namespace detail {

inline const std::vector<std::string_view>& Words() {
    static const std::vector<std::string_view> kWords = {
        "Урон",
        "Защита",
        "Скорость атаки",
        "Сила",
        "Ловкость",
        "Интеллект",
        "Здоровье",
        "Мана",
        "Броня",
        "Регенерация",
        "к урону",
        "в секунду",
        "огнём",
        "холодом",
        "ядом",
        "при ударе",
        "шанс",
        "критического удара",
        "сек.",
        "ед.",
        "Восстанавливает",
        "Наносит",
        "Увеличивает",
        "Уменьшает",
        "всем",
        "союзникам",
        "врагам",
        "в радиусе",
        "на",
        "и",
        "от",
        "до",
        "Оглушает",
        "цель",
        "Перезарядка:",
        "Стоимость:",
        "Длительность:",
        "Эффект",
        "складывается",
        "героя",
        "заклинания",
        "Aura",
    };
    return kWords;
}

inline const std::vector<std::string_view>& ColourTags() {
    static const std::vector<std::string_view> kTags = {"|cffff0000", "|cff00ff00", "|cffffcc00",
                                                        "|cff3399ff", "|cffff8000", "|cffc0c0c0"};
    return kTags;
}

inline std::string Number(TRandom& random) {
    switch (random.Below(4)) {
        case 0:
            return std::string("+").append(std::to_string(1 + random.Below(99)));
        case 1:
            return std::to_string(5 + random.Below(95)) + "%";
        case 2:
            return std::to_string(random.Below(10)) + "." + std::to_string(random.Below(10));
        default:
            return std::to_string(10 + random.Below(990));
    }
}

inline std::string Value(TRandom& random) {
    static const std::vector<std::string_view> kValueWords = {"огнём", "Оглушение", "Stun",   "холодом",
                                                              "Щит",   "Яд",        "Молния", "Рассечение"};
    if (random.Chance(70)) return std::to_string(1 + random.Below(500));
    return std::string(random.Pick(kValueWords));
}

// Names with a zero-padded number, so no name is the start of another and each
// entry finds its own occurrences.
inline std::vector<std::string> Names(std::size_t count, bool cyrillicToo) {
    static const std::vector<std::string_view> kLatin = {"hp",    "str_bonus", "agi_bonus", "int_bonus", "dmg",
                                                         "armor", "cd",        "mana_cost", "range",     "dur"};
    static const std::vector<std::string_view> kCyrillic = {"урон_", "сила_", "броня_", "лечение_"};
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool cyrillic = cyrillicToo && i % 5 == 4;
        const auto& stems = cyrillic ? kCyrillic : kLatin;
        std::string number = std::to_string(i / 5 + 1);
        if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
        names.push_back(std::string(stems[i % stems.size()]) + number);
    }
    return names;
}

// Lines of words, numbers, coloured phrases and variable names until the
// description has about `targetBytes` bytes. Only the first `usedNames` of
// `names` appear in the text.
inline std::vector<std::string> Lines(TRandom& random, std::size_t targetBytes, std::size_t lineCount,
                                      const std::vector<std::string>& names, std::size_t usedNames) {
    std::vector<std::string> lines;
    std::size_t written = 0;
    for (std::size_t l = 0; l < lineCount; ++l) {
        const std::size_t target = (targetBytes > written ? targetBytes - written : 0) / (lineCount - l);
        std::string line;
        while (line.size() < target) {
            if (!line.empty()) line.push_back(' ');
            const std::size_t kind = random.Below(100);
            if (kind < 55) {
                line.append(random.Pick(Words()));
            } else if (kind < 70) {
                line.append(Number(random));
            } else if (kind < 80 || usedNames == 0) {
                line.append(random.Pick(ColourTags())).append(random.Pick(Words()));
                if (random.Chance(50)) line.append(" ").append(Number(random));
                line.append("|r");
            } else {
                line.append(names[random.Below(usedNames)]);
            }
        }
        written += line.size() + 2;
        lines.push_back(std::move(line));
    }
    return lines;
}

// `variables` entries, of which nine in ten (`allUsed`) or none occur in the
// text.
inline TBenchInput GameText(std::uint64_t seed, std::size_t bytes, std::size_t lineCount, std::size_t variables,
                            bool allUsed = true) {
    TRandom random(seed);
    const auto names = Names(variables, true);
    TBenchInput input;
    input.Lines = Lines(random, bytes, lineCount, names, allUsed ? variables - variables / 10 : 0);
    for (const auto& name : names) input.Entries.push_back(descr::MakeVariableEntry(name, Value(random)));
    input.Options = {.ReplaceToN = true, .ExtendDescr = true};
    return input;
}

}  // namespace detail

inline TBenchInput MakeTypicalInput() {
    return detail::GameText(20240601, 4 * 1024, 40, 20);
}

inline TBenchInput MakeLargeInput() {
    return detail::GameText(19990317, 1024 * 1024, 8192, 1000);
}

inline TBenchInput MakeDenseInput() {
    TBenchInput input;
    input.Lines.emplace_back(1024 * 1024, 'a');
    for (int i = 0; i < 100; ++i) {
        input.Entries.emplace_back("a=b");
        input.Entries.emplace_back("b=a");
    }
    input.Options = {.ReplaceToN = true, .ExtendDescr = false};
    return input;
}

inline TBenchInput MakeAbsentNamesInput() {
    return detail::GameText(20010911, 16 * 1024 * 1024, 131072, 100000, false);
}

inline TBenchInput MakePastedValueInput() {
    std::string text(1024 * 1024, 'a');
    text.replace(1000, 5, "hp001");
    text.replace(text.size() - 1000, 5, "hp001");
    TBenchInput input;
    input.Lines.push_back(std::move(text));
    input.Entries.push_back(descr::MakeVariableEntry("hp001", std::string(4 * 1024 * 1024, 'x')));
    input.Options = {.ReplaceToN = true, .ExtendDescr = false};
    return input;
}

inline TBenchInput MakeOneLetterNamesInput() {
    TRandom random(7);
    const auto letter = [&] { return static_cast<char>('a' + random.Below(26)); };
    TBenchInput input;
    for (int l = 0; l < 8192; ++l) {
        std::string line;
        for (int i = 0; i < 128; ++i) line.push_back(letter());
        input.Lines.push_back(std::move(line));
    }
    for (int i = 0; i < 1000; ++i) input.Entries.push_back(std::string{letter(), '=', letter()});
    input.Options = {.ReplaceToN = true, .ExtendDescr = false};
    return input;
}

enum class TAdversarialName {
    LongRunThenB,  // "a"×1000 + "b": its last byte never matches, every skip is one byte
    BThenLongRun,  // "b" + "a"×1000: the last byte always matches, each check fails at the far end
    BInMiddle,     // "a"×500 + "b" + "a"×500: both at once
    NearMiss,      // "ac"×250 + "xc" in "acac…": every second place starts a 500-byte near match
};

inline constexpr std::size_t kAdversarialBytes = 1024 * 1024;

inline std::string AdversarialName(TAdversarialName kind) {
    switch (kind) {
        case TAdversarialName::LongRunThenB:
            return std::string(1000, 'a') + "b";
        case TAdversarialName::BThenLongRun:
            return std::string("b").append(1000, 'a');
        case TAdversarialName::NearMiss: {
            std::string name;
            for (int i = 0; i < 250; ++i) name += "ac";
            return name + "xc";
        }
        case TAdversarialName::BInMiddle:
            break;
    }
    return std::string(500, 'a') + "b" + std::string(500, 'a');
}

// `bytes` of "a" ("acac…" for NearMiss; at least 16 KiB). With `found`, the
// name is planted 16 times, evenly spread, and replaced by "X"; otherwise
// nothing is found.
inline TBenchInput MakeAdversarialInput(TAdversarialName kind, bool found, std::size_t bytes = kAdversarialBytes) {
    const std::string name = AdversarialName(kind);
    std::string text(bytes, 'a');
    if (kind == TAdversarialName::NearMiss)
        for (std::size_t i = 1; i < bytes; i += 2) text[i] = 'c';
    if (found) {
        constexpr std::size_t kPlanted = 16;
        for (std::size_t i = 0; i < kPlanted; ++i) text.replace(i * (bytes / kPlanted), name.size(), name);
    }
    TBenchInput input;
    input.Lines.push_back(std::move(text));
    input.Entries.push_back(descr::MakeVariableEntry(name, "X"));
    input.Options = {.ReplaceToN = true, .ExtendDescr = false};
    return input;
}

// The inputs by the names descr_bench_cli takes: typical, large, dense,
// absent-names, one-letter-names, pasted-value,
// adversarial-{run-b,b-run,middle,near-miss}-{absent,found}.
inline std::optional<TBenchInput> MakeInputByName(std::string_view name) {
    if (name == "typical") return MakeTypicalInput();
    if (name == "large") return MakeLargeInput();
    if (name == "dense") return MakeDenseInput();
    if (name == "absent-names") return MakeAbsentNamesInput();
    if (name == "one-letter-names") return MakeOneLetterNamesInput();
    if (name == "pasted-value") return MakePastedValueInput();
    struct TNamed {
        std::string_view Kind;
        TAdversarialName Name;
    };
    constexpr TNamed kKinds[] = {{"run-b", TAdversarialName::LongRunThenB},
                                 {"b-run", TAdversarialName::BThenLongRun},
                                 {"middle", TAdversarialName::BInMiddle},
                                 {"near-miss", TAdversarialName::NearMiss}};
    for (const auto& [kind, adversarial] : kKinds) {
        for (const bool found : {false, true}) {
            if (name == "adversarial-" + std::string(kind) + (found ? "-found" : "-absent")) {
                return MakeAdversarialInput(adversarial, found);
            }
        }
    }
    return std::nullopt;
}

}  // namespace lorvane::bench
