// Totals, the biggest results and the over-limit line.
#include "cli/report/result_stats.h"

#include <algorithm>

#include "cli/report/wording.h"
#include "descr/description_check.h"
#include "descr/line_size.h"
#include "descr/shared/utf8.h"

namespace cli {

namespace {

constexpr descr::TNounForms kResultNoun = {"строке", "строках", "строках"};

}  // namespace

void TResultStats::Add(std::string_view label, std::string_view result, std::size_t lookAlikeSaving) {
    TMeasured measured{std::string(label), descr::CountCharacters(result), result.size()};
    ++rows_;
    characters_ += measured.Characters;
    bytes_ += measured.Bytes;
    saving_ += lookAlikeSaving;
    if (lookAlikeSaving > 0) ++changed_;
    Consider(std::move(measured));
}

void TResultStats::Consider(TMeasured measured) {
    if (biggest_.size() == kBiggestShown && measured.Bytes <= biggest_.back().Bytes) return;
    const auto place = std::upper_bound(biggest_.begin(), biggest_.end(), measured.Bytes,
                                        [](std::size_t bytes, const TMeasured& other) { return bytes > other.Bytes; });
    biggest_.insert(place, std::move(measured));
    if (biggest_.size() > kBiggestShown) biggest_.pop_back();
}

void TResultStats::Merge(const TResultStats& other) {
    rows_ += other.rows_;
    failed_ += other.failed_;
    problems_ += other.problems_;
    characters_ += other.characters_;
    bytes_ += other.bytes_;
    saving_ += other.saving_;
    changed_ += other.changed_;
    for (const auto& measured : other.biggest_) Consider(measured);
}

std::string TResultStats::Report(bool table, bool swapped, bool checked, bool fit) const {
    std::string report;
    if (table) {
        report += "Строк с результатом: " + Number(rows_);
        if (failed_ > 0) report += ", с ошибкой: " + Number(failed_);
        report += "\nВсего: " + descr::DescribeSize(bytes_, characters_) + "\n";
        if (!biggest_.empty()) report += "Самые длинные результаты:\n";
        for (const auto& measured : biggest_) {
            report += "  " + measured.Label + ": " + descr::DescribeSize(measured.Bytes, measured.Characters) + "\n";
        }
    } else {
        report += "Результат: " + descr::DescribeSize(bytes_, characters_) + "\n";
    }
    if (fit) report += "Похожие буквы заменены в " + CountWith(changed_, kResultNoun) + "\n";
    report += swapped ? "Замена похожих букв сэкономила " + Bytes(saving_) + "\n"
                      : "Замена похожих букв (-x) сэкономила бы " + Bytes(saving_) + "\n";
    if (checked) report += "Проверка: " + CountWith(problems_, descr::kProblemNoun) + "\n";
    return report;
}

std::string OverLimitMessage(std::string_view label, std::size_t bytes, std::size_t maxBytes) {
    return std::string(label) + (label.empty() ? "" : ": ") + "результат " + Bytes(bytes) + ", больше предела " +
           Number(maxBytes) + " (--max-bytes).";
}

}  // namespace cli
