// Each row's values read as levels, and the rows' levels as rows.
#include "descr/level_rows.h"

#include <deque>
#include <limits>
#include <utility>

#include "descr/level_series.h"
#include "descr/row_value.h"

namespace descr {

namespace {

constexpr std::size_t kFixed = std::numeric_limits<std::size_t>::max();

}  // namespace

struct TLevelRows::TImpl {
    TImpl(std::vector<TRowVariable> variables, std::size_t columnCount, TLevelSettings settings);

    std::vector<TRowVariable> GeneratorVariables() const;
    void MarkNamesIn(std::string_view text, std::span<unsigned char> found) const;
    void Prepare(const TRowCells& rows);
    void ReadRow(std::size_t row);
    std::string_view Cell(std::size_t row, std::size_t column) const;
    void LevelEntries(std::size_t row, std::size_t level, std::vector<TVariable>& entries, bool coloured) const;
    void LevelNames(std::size_t row, std::vector<std::string_view>& names) const;
    std::string_view LevelNumber(std::size_t level) const { return numbers_[level]; }

    std::vector<TRowVariable> variables_;
    std::vector<std::size_t> ownColumn_;     // by variable: its level column, or kFixed
    std::vector<std::size_t> ownVariables_;  // the variables with a level column, in order
    std::size_t ownColumns_ = 0;
    std::size_t columnCount_;
    TLevelSettings settings_;

    // Of the last Prepare.
    const TRowCells* rows_ = nullptr;
    std::vector<std::string> errors_;       // by row
    std::vector<std::size_t> levelStart_;   // by row, and one past the last
    std::vector<std::size_t> levelRow_;     // by level row: its row
    std::vector<std::string_view> values_;  // by row and level column: its variable's value in the row
    std::vector<unsigned char> present_;    // by row and level column: its variable has one
    std::vector<std::string_view> cells_;   // by level row and own column
    std::string coloured_;
    // By level row and own column: where its coloured series is in coloured_.
    std::vector<std::pair<std::size_t, std::size_t>> colouredAt_;
    std::deque<std::string> numbers_;  // "1", "2", ...: kept in place as more are added
    std::string prefixed_;
    std::deque<std::string> prefixedValues_;  // values put together with a cell prefix
    TLevelSeries reader_;
    std::vector<TLevelValue> reading_;
    std::vector<std::size_t> readVariable_;
};

TLevelRows::TImpl::TImpl(std::vector<TRowVariable> variables, std::size_t columnCount, TLevelSettings settings)
    : variables_(std::move(variables)), columnCount_(columnCount), settings_(std::move(settings)) {
    // A fixed value that is no series is the same at every level and stays
    // one of the entries applied to many rows at once.
    for (const TRowVariable& variable : variables_) {
        const bool fixed =
            !variable.Column && variable.Value && variable.Value->find(settings_.Separator) == std::string::npos;
        if (!fixed) ownVariables_.push_back(ownColumn_.size());
        ownColumn_.push_back(fixed ? kFixed : ownColumns_++);
    }
}

std::vector<TRowVariable> TLevelRows::TImpl::GeneratorVariables() const {
    std::vector<TRowVariable> variables;
    if (!settings_.LevelName.empty()) {
        variables.push_back({settings_.LevelName, std::nullopt, columnCount_ + ownColumns_, {}, settings_.LevelOrigin});
    }
    for (std::size_t i = 0; i < variables_.size(); ++i) {
        TRowVariable variable = variables_[i];
        if (ownColumn_[i] != kFixed) {
            variable.Column = columnCount_ + ownColumn_[i];
            variable.Value.reset();
            variable.CellPrefix.clear();
        }
        variables.push_back(std::move(variable));
    }
    return variables;
}

void TLevelRows::TImpl::MarkNamesIn(std::string_view text, std::span<unsigned char> found) const {
    const std::size_t first = settings_.LevelName.empty() ? 0 : 1;
    for (std::size_t i = 0; i < variables_.size() && first + i < found.size(); ++i) {
        const std::string& name = variables_[i].Name;
        if (!name.empty() && text.find(name) != std::string_view::npos) found[first + i] = 1;
    }
}

void TLevelRows::TImpl::Prepare(const TRowCells& rows) {
    rows_ = &rows;
    const std::size_t rowCount = rows.RowCount();
    errors_.assign(rowCount, {});
    levelStart_.assign(1, 0);
    levelRow_.clear();
    values_.assign(rowCount * ownColumns_, {});
    present_.assign(rowCount * ownColumns_, 0);
    cells_.clear();
    coloured_.clear();
    colouredAt_.clear();
    prefixedValues_.clear();
    for (std::size_t row = 0; row < rowCount; ++row) ReadRow(row);
    // The coloured series are all written now, and coloured_ moves no more.
    for (std::size_t i = 0; i < colouredAt_.size(); ++i) {
        const auto [at, size] = colouredAt_[i];
        if (at != kFixed) cells_[i] = std::string_view(coloured_).substr(at, size);
    }
}

// The row's values, read as levels, and its level rows' own cells.
void TLevelRows::TImpl::ReadRow(std::size_t row) {
    const std::size_t base = row * ownColumns_;
    reading_.clear();
    readVariable_.clear();
    for (const std::size_t i : ownVariables_) {
        auto value = RowValue(variables_[i], *rows_, row, prefixed_);
        if (!value) continue;
        // A value put together with a cell prefix is kept for the whole batch.
        if (value->data() == prefixed_.data()) value = prefixedValues_.emplace_back(*value);
        values_[base + ownColumn_[i]] = *value;
        present_[base + ownColumn_[i]] = 1;
        reading_.push_back({variables_[i].Name, *value});
        readVariable_.push_back(i);
    }
    if (!reader_.Read(reading_, settings_.Separator)) {
        errors_[row] = reader_.Error();
        levelStart_.push_back(levelRow_.size());
        return;
    }
    const std::size_t levels = reader_.Levels();
    while (numbers_.size() < levels) numbers_.push_back(std::to_string(numbers_.size() + 1));
    const bool coloured = !settings_.SeriesColour.empty();
    for (std::size_t level = 0; level < levels; ++level) {
        levelRow_.push_back(row);
        const std::size_t cellsStart = cells_.size();
        cells_.resize(cellsStart + ownColumns_ + 1);
        if (coloured) colouredAt_.resize(cells_.size(), {kFixed, 0});
        cells_.back() = LevelNumber(level);
        for (std::size_t read = 0; read < readVariable_.size(); ++read) {
            const std::size_t cell = cellsStart + ownColumn_[readVariable_[read]];
            if (coloured && reader_.IsSeries(read)) {
                const std::size_t at = coloured_.size();
                reader_.AppendColoured(coloured_, read, level, settings_.SeriesColour);
                colouredAt_[cell] = {at, coloured_.size() - at};
            } else {
                cells_[cell] = reader_.Part(read, level);
            }
        }
    }
    levelStart_.push_back(levelRow_.size());
}

std::string_view TLevelRows::TImpl::Cell(std::size_t row, std::size_t column) const {
    if (column < columnCount_) return rows_->Cell(levelRow_[row], column);
    const std::size_t own = column - columnCount_;
    if (own > ownColumns_) return {};
    return cells_[row * (ownColumns_ + 1) + own];
}

void TLevelRows::TImpl::LevelEntries(std::size_t row, std::size_t level, std::vector<TVariable>& entries,
                                     bool coloured) const {
    entries.clear();
    if (!settings_.LevelName.empty()) entries.push_back({settings_.LevelName, LevelNumber(level)});
    const std::size_t base = row * ownColumns_;
    const bool fromCells = coloured || settings_.SeriesColour.empty();
    const std::size_t levelRow = levelStart_[row] + level;
    std::vector<std::string_view> parts;
    for (std::size_t i = 0; i < variables_.size(); ++i) {
        const std::size_t own = ownColumn_[i];
        if (own == kFixed) {
            if (variables_[i].Value) entries.push_back({variables_[i].Name, *variables_[i].Value});
            continue;
        }
        if (!present_[base + own]) continue;
        std::string_view value = values_[base + own];
        if (fromCells) {
            value = cells_[levelRow * (ownColumns_ + 1) + own];
        } else {
            parts.clear();
            SplitLevelSeries(value, settings_.Separator, parts);
            if (parts.size() > 1) value = parts[level];
        }
        entries.push_back({variables_[i].Name, value});
    }
}

void TLevelRows::TImpl::LevelNames(std::size_t row, std::vector<std::string_view>& names) const {
    names.clear();
    if (!settings_.LevelName.empty()) names.push_back(settings_.LevelName);
    const std::size_t base = row * ownColumns_;
    for (const std::size_t i : ownVariables_) {
        const std::size_t own = base + ownColumn_[i];
        if (!present_[own] || variables_[i].Name.empty()) continue;
        if (values_[own].find(settings_.Separator) != std::string_view::npos) names.push_back(variables_[i].Name);
    }
}

TLevelRows::TLevelRows(std::vector<TRowVariable> variables, std::size_t columnCount, TLevelSettings settings)
    : impl_(std::make_unique<TImpl>(std::move(variables), columnCount, std::move(settings))) {}
TLevelRows::TLevelRows(TLevelRows&&) noexcept = default;
TLevelRows& TLevelRows::operator=(TLevelRows&&) noexcept = default;
TLevelRows::~TLevelRows() = default;

std::vector<TRowVariable> TLevelRows::GeneratorVariables() const {
    return impl_->GeneratorVariables();
}

void TLevelRows::MarkNamesIn(std::string_view text, std::span<unsigned char> found) const {
    impl_->MarkNamesIn(text, found);
}

void TLevelRows::Prepare(const TRowCells& rows) {
    impl_->Prepare(rows);
}

const std::string& TLevelRows::Error(std::size_t row) const {
    return impl_->errors_[row];
}

std::size_t TLevelRows::Levels(std::size_t row) const {
    return impl_->levelStart_[row + 1] - impl_->levelStart_[row];
}

std::size_t TLevelRows::FirstLevel(std::size_t row) const {
    return impl_->levelStart_[row];
}

std::size_t TLevelRows::RowCount() const {
    return impl_->levelRow_.size();
}

std::string_view TLevelRows::Cell(std::size_t row, std::size_t column) const {
    return impl_->Cell(row, column);
}

void TLevelRows::LevelEntries(std::size_t row, std::size_t level, std::vector<TVariable>& entries,
                              bool coloured) const {
    impl_->LevelEntries(row, level, entries, coloured);
}

void TLevelRows::LevelNames(std::size_t row, std::vector<std::string_view>& names) const {
    impl_->LevelNames(row, names);
}

}  // namespace descr
