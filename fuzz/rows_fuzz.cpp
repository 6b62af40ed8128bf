// libFuzzer target for the rows of a table generated together: each row's
// result, with the check and without, is the one the row gives generated
// alone with its own entries, whatever the column names (repeated ones,
// ones that take a fixed entry's place, ones that hold other names); and the
// check finds the same problems in each row as when every row is generated
// alone (which a name holding the byte that separates joined rows forces).
//
// The input: byte 0, the options (bit 0 ExtendDescr, bit 1 ReplaceToN); then
// parts separated by NUL: the header (names separated by byte 02, the first
// column being the text), the fixed entries (separated by 02), then up to 64
// rows (cells separated by 02).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "descr/descr_lines.h"
#include "descr/generation.h"
#include "descr/row_generator.h"
#include "tests/descr/table_rows.h"

namespace {

// A name that holds the byte that separates joined rows: with it among the
// entries, every row is generated alone.
constexpr std::string_view kForcesAlone = "\xFF\x03";

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t at = text.find(separator);; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// What the check found, row by row, in the order it found it.
std::vector<std::pair<std::size_t, std::string>> Found(const std::vector<descr::TRowProblem>& problems) {
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& problem : problems) found.emplace_back(problem.Row, problem.Problem.Text);
    return found;
}

// The row alone: each variable in order, with the row's cell where it has one
// that is not empty, else its fixed value, else none.
descr::TDescrResult Alone(const std::vector<descr::TRowVariable>& variables, const TRows& cells, std::size_t row,
                          descr::TDescrOptions options) {
    std::vector<std::string> values;
    std::vector<const descr::TRowVariable*> present;
    for (const auto& variable : variables) {
        if (variable.Column && !cells.Cell(row, *variable.Column).empty()) {
            values.push_back(variable.CellPrefix + std::string(cells.Cell(row, *variable.Column)));
        } else if (variable.Value) {
            values.push_back(*variable.Value);
        } else {
            continue;
        }
        present.push_back(&variable);
    }
    std::vector<descr::TVariable> entries;
    for (std::size_t i = 0; i < present.size(); ++i) entries.push_back({present[i]->Name, values[i]});
    const auto lines = descr::SplitDescrText(cells.Cell(row, 0));
    return descr::Generate({lines, entries, {}, {options, false, false}}).Result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 8192) return 0;
    const descr::TDescrOptions options{.ReplaceToN = (data[0] & 2) != 0, .ExtendDescr = (data[0] & 1) != 0};
    const auto parts = Split(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), '\0');
    if (parts.size() < 3) return 0;
    const auto header = Split(parts[0], '\x02');
    std::vector<descr::TRowVariable> variables;
    for (const auto& entry : Split(parts[1], '\x02'))
        if (!entry.empty()) variables.push_back(descr::EntryVariable(entry));
    for (std::size_t column = 1; column < header.size() && column < 16; ++column)
        descr::AddColumnVariable(variables, header[column], column);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 2; i < parts.size() && rows.size() < 64; ++i) rows.push_back(Split(parts[i], '\x02'));
    const TRows cells(std::move(rows));

    descr::TRowGenerator checked(variables, 0, {options, true, false});
    descr::TRowGenerator plain(variables, 0, {options, false, false});
    const std::vector<descr::TDescrResult> withCheck = checked.GenerateRows(cells);
    const std::vector<descr::TDescrResult>& without = plain.GenerateRows(cells);
    for (std::size_t row = 0; row < cells.RowCount(); ++row) {
        const auto alone = Alone(variables, cells, row, options);
        Check(without[row].Ok() == alone.Ok() && without[row].Text == alone.Text);
        Check(withCheck[row].Ok() == alone.Ok() && withCheck[row].Text == alone.Text);
    }
    // Where the byte is anywhere, the entry that forces the rows alone might
    // replace something or be cut.
    if (std::string_view(reinterpret_cast<const char*>(data), size).find('\xFF') != std::string_view::npos) return 0;
    std::vector<descr::TRowVariable> forced = variables;
    forced.push_back(descr::EntryVariable(std::string(kForcesAlone) + "=x"));
    descr::TRowGenerator alone(forced, 0, {options, true, false});
    alone.GenerateRows(cells);
    Check(Found(checked.Problems()) == Found(alone.Problems()));
    return 0;
}
