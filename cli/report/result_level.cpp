// The words and cells that name a level.
#include "cli/report/result_level.h"

#include <vector>

#include "cli/report/wording.h"

namespace cli {

std::string LevelWords(TResultLevel level) {
    return level.Learn() ? "подсказка изучения" : "уровень " + Number(level.Number);
}

std::string LevelsWords(std::span<const TResultLevel> levels) {
    std::vector<std::size_t> numbers;
    bool learn = false;
    for (const TResultLevel level : levels) {
        if (level.Learn()) {
            learn = true;
        } else {
            numbers.push_back(level.Number);
        }
    }
    std::string words;
    if (!numbers.empty()) {
        words = numbers.size() == 1 ? "уровень " : "уровни ";
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) words += i + 1 == numbers.size() ? " и " : ", ";
            words += Number(numbers[i]);
        }
    }
    if (learn) words += words.empty() ? "подсказка изучения" : " и подсказка изучения";
    return words;
}

std::string LevelCell(TResultLevel level) {
    return level.Learn() ? "learn" : std::to_string(level.Number);
}

std::string LevelLabel(std::string_view label, TResultLevel level) {
    return label.empty() ? LevelWords(level) : std::string(label) + ", " + LevelWords(level);
}

}  // namespace cli
