// libFuzzer target for the map's string table: any file is read without a
// crash, the same in reads of any size; a table read is written back byte
// for byte, untouched or with each string given its own lines; and with one
// string changed it reads back with that string's new text and every other
// as it was.
//
// The input: byte 0, the declared encoding (bits 0-1: UTF-8, Windows-1251,
// UTF-16LE, UTF-16BE) and a number (bits 2-7) that picks the size of the
// reads and the string changed; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_errors.h"
#include "cli/strings/map_string_reader.h"
#include "cli/strings/map_string_writer.h"
#include "tests/cli/memory_source.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

struct TRead {
    std::optional<cli::TMapStringTable> Table;
    std::string Error;
};

TRead Read(std::string_view file, cli::TDeclaredEncoding declared, std::size_t piece) {
    TMemorySource source{std::string(file), piece};
    try {
        return {cli::ReadMapStrings(source, declared, "«w.wts»"), {}};
    } catch (const cli::TInputError& error) {
        return {std::nullopt, error.Message()};
    }
}

using TChanges = std::vector<std::pair<std::size_t, std::vector<std::string>>>;

std::string Write(const cli::TMapStringTable& table, const TChanges& changes) {
    std::string out;
    cli::TMapStringWriter writer(table, [&out](std::string_view piece) { out.append(piece); });
    for (const auto& [index, lines] : changes) writer.Replace(index, lines);
    writer.Finish();
    return out;
}

// Everything a reading gives but the content's own bytes, compared.
bool SameStrings(const cli::TMapStringTable& a, const cli::TMapStringTable& b) {
    if (a.Strings.size() != b.Strings.size()) return false;
    for (std::size_t i = 0; i < a.Strings.size(); ++i) {
        const cli::TMapString &x = a.Strings[i], &y = b.Strings[i];
        if (x.Name != y.Name || x.Number != y.Number || x.Line != y.Line || x.Comments != y.Comments ||
            x.FirstDefinition != y.FirstDefinition || a.Text(x) != b.Text(y))
            return false;
    }
    return true;
}

void CheckChanged(std::string_view file, cli::TDeclaredEncoding declared, const cli::TMapStringTable& table,
                  std::size_t changed) {
    const std::vector<std::string> lines = {"x", "", "y"};
    const std::string written = Write(table, {{changed, lines}});
    // Windows-1251 is told from UTF-8 by its first letters, which the change
    // may have taken away.
    if (table.Encoding.Source == cli::TTextSource::Cp1251) return;
    const TRead again = Read(written, declared, std::string::npos);
    Check(again.Table.has_value());
    const cli::TMapStringTable& other = *again.Table;
    Check(other.Strings.size() == table.Strings.size());
    for (std::size_t i = 0; i < table.Strings.size(); ++i) {
        const std::string_view text = other.Text(other.Strings[i]);
        Check(other.Strings[i].Number == table.Strings[i].Number);
        Check(i == changed ? text == cli::JoinedText(table, table.Strings[i], lines)
                           : text == table.Text(table.Strings[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return 0;
    const auto declared = static_cast<cli::TDeclaredEncoding>(data[0] & 3);
    const std::size_t number = data[0] >> 2;
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

    const TRead whole = Read(file, declared, std::string::npos);
    const TRead pieces = Read(file, declared, 1 + number);
    Check(whole.Error == pieces.Error && whole.Table.has_value() == pieces.Table.has_value());
    if (!whole.Table) return 0;
    const cli::TMapStringTable& table = *whole.Table;
    Check(table.Content == pieces.Table->Content && SameStrings(table, *pieces.Table));

    Check(Write(table, {}) == file);
    TChanges same;
    for (std::size_t i = 0; i < table.Strings.size(); ++i) {
        std::vector<std::string> lines;
        for (const cli::TMapStringLine& line : table.Lines(table.Strings[i])) lines.emplace_back(line.Text);
        same.emplace_back(i, std::move(lines));
    }
    Check(Write(table, same) == file);
    if (!table.Strings.empty()) CheckChanged(file, declared, table, number % table.Strings.size());
    return 0;
}
