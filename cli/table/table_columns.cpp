// Finding the text, key and variable columns by the header's names.
#include "cli/table/table_columns.h"

#include <algorithm>

#include "cli/cli_errors.h"
#include "cli/report/wording.h"
#include "cli/table/csv_dialect.h"
#include "descr/shared/text_place.h"
#include "descr/shared/visible_text.h"

namespace cli {

namespace {

// Columns a message lists; a wider table's others are counted.
constexpr std::size_t kColumnsListed = 12;

std::string ColumnList(const std::vector<std::string>& header) {
    std::string list;
    for (std::size_t i = 0; i < header.size() && i < kColumnsListed; ++i)
        list.append(list.empty() ? "" : ", ").append(descr::Quoted(header[i]));
    if (header.size() > kColumnsListed) list += " и ещё " + Number(header.size() - kColumnsListed);
    return list;
}

bool SplitsOut(const std::vector<std::string>& header, char separator, std::string_view name) {
    for (const auto& cell : header) {
        for (std::size_t start = 0;;) {
            const std::size_t end = cell.find(separator, start);
            if (std::string_view(cell).substr(start, end - start) == name) return true;
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return false;
}

// A header whose names hold a separator was split by the wrong one: the
// separator that brings the missing column out, else the most frequent one,
// and the --sep that reads the table with it. Empty when the names hold none.
std::string WrongSeparatorHint(const std::vector<std::string>& header, std::string_view name) {
    const TCsvSeparator* best = nullptr;
    std::size_t bestCount = 0;
    bool bestSplitsOut = false;
    for (const TCsvSeparator& separator : kCsvSeparators) {
        std::size_t count = 0;
        for (const auto& cell : header) count += std::count(cell.begin(), cell.end(), separator.Byte);
        if (count == 0) continue;
        const bool splitsOut = SplitsOut(header, separator.Byte, name);
        if (best == nullptr || (splitsOut && !bestSplitsOut) || (splitsOut == bestSplitsOut && count > bestCount)) {
            best = &separator;
            bestCount = count;
            bestSplitsOut = splitsOut;
        }
    }
    if (best == nullptr) return {};
    return " В названиях столбцов есть " + std::string(best->Spoken) + " — похоже, это разделитель таблицы: укажите " +
           CsvSeparatorOption(*best) + ".";
}

std::size_t FindColumn(const std::vector<std::string>& header, std::string_view name, std::string_view role) {
    const auto found = std::find(header.begin(), header.end(), name);
    if (found == header.end()) {
        throw TInputError("В таблице нет столбца " + descr::Quoted(name) + " " + std::string(role) +
                          ". Столбцы таблицы: " + ColumnList(header) + "." + WrongSeparatorHint(header, name));
    }
    return static_cast<std::size_t>(found - header.begin());
}

}  // namespace

TTableColumns LayOutColumns(const std::vector<std::string>& header, std::string_view textColumn,
                            const std::vector<std::string>& keyColumns) {
    TTableColumns columns;
    columns.Names = header;
    columns.Text = FindColumn(header, textColumn, "с описаниями (другой укажите через --text-column)");
    if (std::count(header.begin(), header.end(), textColumn) > 1) {
        throw TInputError("Столбцов " + descr::Quoted(textColumn) +
                          " в таблице несколько: непонятно, в каком описание.");
    }
    for (const auto& key : keyColumns) columns.Keys.push_back(FindColumn(header, key, "из --key"));
    for (std::size_t i = 0; i < header.size(); ++i) {
        const bool key = std::find(columns.Keys.begin(), columns.Keys.end(), i) != columns.Keys.end();
        const bool earlierOutput = header[i] == "result" || header[i] == "bytes";
        if (i == columns.Text || key) {
            columns.Output.push_back(i);
        } else if (!earlierOutput) {
            columns.Output.push_back(i);
            columns.Variables.push_back(i);
        }
    }
    return columns;
}

std::vector<descr::TRowVariable> TableVariables(const descr::TVariableList& entries, const TTableColumns& columns,
                                                std::span<const descr::TEntryOrigin> origins) {
    std::vector<descr::TRowVariable> variables;
    for (std::size_t i = 0; i < entries.Count(); ++i) {
        variables.push_back(descr::EntryVariable(entries.Get(i)));
        if (i < origins.size()) variables.back().Origin = origins[i];
    }
    for (const std::size_t column : columns.Variables)
        descr::AddColumnVariable(variables, columns.Names[column], column);
    return variables;
}

std::string CellPlace(std::uint64_t row, std::size_t column, const std::vector<std::string>& names,
                      std::optional<std::size_t> character) {
    descr::TMessagePlace place;
    place.Line(row).Column(column, column >= 1 && column <= names.size()
                                       ? std::optional<std::string_view>(names[column - 1])
                                       : std::nullopt);
    if (character) place.Character(*character);
    return place.Words();
}

std::string RowLabel(const TRowBlock& block, std::size_t row, const TTableColumns& columns) {
    std::string label = descr::TMessagePlace().Line(block.RowNumber(row)).Words();
    for (const std::size_t key : columns.Keys) {
        label.append(" ").append(descr::Quoted(block.Cell(row, key)));  // on one line of a message, line breaks and all
    }
    return label;
}

std::string RowKeys(const TRowBlock& block, std::size_t row, const TTableColumns& columns) {
    std::string keys;
    for (const std::size_t key : columns.Keys) {
        if (!keys.empty()) keys += " / ";
        keys += block.Cell(row, key);
    }
    return keys;
}

}  // namespace cli
