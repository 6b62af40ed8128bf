// Splitting values into their levels, and what is wrong with a series.
#include "descr/level_series.h"

#include "descr/shared/text_place.h"
#include "descr/shared/visible_text.h"

namespace descr {

void SplitLevelSeries(std::string_view value, std::string_view separator, std::vector<std::string_view>& parts) {
    for (std::size_t start = 0;;) {
        const std::size_t end = value.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(value.substr(start));
            return;
        }
        parts.push_back(value.substr(start, end - start));
        start = end + separator.size();
    }
}

bool TLevelSeries::Read(std::span<const TLevelValue> values, std::string_view separator) {
    separator_ = separator;
    parts_.clear();
    first_.clear();
    counts_.clear();
    levels_ = 1;
    error_.clear();
    std::string empty;  // the series with an empty part, and which part
    bool differ = false;
    for (const TLevelValue& value : values) {
        first_.push_back(parts_.size());
        SplitLevelSeries(value.Value, separator, parts_);
        const std::size_t count = parts_.size() - first_.back();
        counts_.push_back(count);
        if (count == 1) continue;
        for (std::size_t part = 0; part < count; ++part) {
            if (!parts_[first_.back() + part].empty()) continue;
            empty += (empty.empty() ? "" : "; ") + Quoted(value.Name) + " = " + Quoted(value.Value) + ", " +
                     TMessagePlace().Part(part + 1, count).Words();
            break;
        }
        if (levels_ > 1 && count != levels_) differ = true;
        if (levels_ == 1) levels_ = count;
    }
    if (!empty.empty())
        error_ = "В серии уровней пустая часть: " + empty + ". Впишите значение или уберите лишний разделитель.";
    if (differ) {
        std::string counts;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (counts_[i] == 1) continue;
            counts +=
                (counts.empty() ? "" : ", ") + Quoted(values[i].Name) + " — " + DescribeCount(counts_[i], kLevelNoun);
        }
        error_ += (error_.empty() ? "" : " ") + std::string("Серии уровней разной длины: ") + counts +
                  ". У всех серий одного описания должно быть одно число уровней.";
    }
    return error_.empty();
}

void TLevelSeries::AppendColoured(std::string& out, std::size_t value, std::size_t level,
                                  std::string_view colour) const {
    if (!IsSeries(value)) {
        out += parts_[first_[value]];
        return;
    }
    for (std::size_t part = 0; part < counts_[value]; ++part) {
        if (part > 0) out += separator_;
        if (part == level) out.append("|c").append(colour);
        out += parts_[first_[value] + part];
        if (part == level) out += "|r";
    }
}

}  // namespace descr
