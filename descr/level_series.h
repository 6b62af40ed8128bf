// Ability levels written as series: a variable's value "75/150/250" is 75 at
// level 1, 150 at level 2 and 250 at level 3. The values of one description
// are read together, since all its series must have the same number of parts.
#pragma once

#include "descr/inside_only.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "descr/shared/counts.h"

namespace descr {

inline constexpr TNounForms kLevelNoun = {"уровень", "уровня", "уровней"};

// The parts of `value` between the separators, appended to `parts`; a value
// without the separator is one part, itself. The separator is not empty.
void SplitLevelSeries(std::string_view value, std::string_view separator, std::vector<std::string_view>& parts);

// One value of a description, with the name that messages give it.
struct TLevelValue {
    std::string_view Name;
    std::string_view Value;
};

// The values of one description read as levels. The parts point into the
// values, which must outlive the reading.
class TLevelSeries {
public:
    // Reads the values anew. False when a series has an empty part or two
    // series have different numbers of parts; Error() then says which
    // variables, with their counts.
    bool Read(std::span<const TLevelValue> values, std::string_view separator);
    const std::string& Error() const { return error_; }

    // The number of levels: the parts of each series, 1 when there is none.
    std::size_t Levels() const { return levels_; }
    bool IsSeries(std::size_t value) const { return counts_[value] > 1; }
    // The value at `level` (from 0): its part, or the whole value when it is
    // the same at every level.
    std::string_view Part(std::size_t value, std::size_t level) const {
        return IsSeries(value) ? parts_[first_[value] + level] : parts_[first_[value]];
    }
    // The whole series, its parts joined by the separator, the part of
    // `level` wrapped in "|c" + colour ... "|r" (colour: AARRGGBB). A value
    // that is the same at every level is appended as it is.
    void AppendColoured(std::string& out, std::size_t value, std::size_t level, std::string_view colour) const;

private:
    std::string_view separator_;
    std::vector<std::string_view> parts_;
    std::vector<std::size_t> first_;   // by value: its first part in parts_
    std::vector<std::size_t> counts_;  // by value: its number of parts
    std::size_t levels_ = 1;
    std::string error_;
};

}  // namespace descr
