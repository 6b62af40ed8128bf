// Which result of an ability with levels a message, a count or a problem is
// about: a level's own tooltip or the learn tooltip. Kept as data beside the
// messages, so that whatever lists the results can name the level too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "descr/description_check.h"

namespace cli {

struct TResultLevel {
    std::size_t Number = 0;  // from 1; 0 for the learn tooltip

    bool Learn() const { return Number == 0; }
};

// "уровень 2", "подсказка изучения": as messages, --stats and the preview name it.
std::string LevelWords(TResultLevel level);
// "2", "learn": the table's level column.
std::string LevelCell(TResultLevel level);
// "уровень 2", "уровни 1, 2 и 3", "уровни 1 и 2 и подсказка изучения": the
// results of one description that something is found in, in their order.
std::string LevelsWords(std::span<const TResultLevel> levels);
// "строка 3 «fb», уровень 2": a row's label with the level; the level alone
// for a single description (empty label).
std::string LevelLabel(std::string_view label, TResultLevel level);

// A problem the check found in one result of a description: at a level, or
// in a run without levels at none.
struct TLevelProblem {
    std::optional<TResultLevel> Level;
    descr::TDescrProblem Problem;
};

}  // namespace cli
