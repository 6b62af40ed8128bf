// The words and cells that name a level.
#include "cli/report/result_level.h"

namespace cli {

std::string LevelWords(TResultLevel level) {
    return level.Learn() ? "подсказка изучения" : "уровень " + std::to_string(level.Number);
}

std::string LevelCell(TResultLevel level) {
    return level.Learn() ? "learn" : std::to_string(level.Number);
}

std::string LevelLabel(std::string_view label, TResultLevel level) {
    return label.empty() ? LevelWords(level) : std::string(label) + ", " + LevelWords(level);
}

}  // namespace cli
