// libFuzzer target for the map's string table: any file is read without a
// crash; a table read is written back byte for byte, untouched or with each
// string given its own lines; and with one string changed it reads back with
// that string's new text and every other as it was. (Reads of every size are
// table_fuzz's: the decoding is the same.)
//
// The input: byte 0, the declared encoding (bits 0-1: UTF-8, Windows-1251,
// UTF-16LE, UTF-16BE) and a number (bits 2-7) that picks the string changed;
// the rest is the file.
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

// The table, or nothing when the file is refused with a message.
std::optional<cli::TMapStringTable> Read(std::string_view file, cli::TDeclaredEncoding declared) {
    TMemorySource source{std::string(file)};
    try {
        return cli::ReadMapStrings(source, declared, "«w.wts»");
    } catch (const cli::TInputError&) {
        return std::nullopt;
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

void CheckChanged(cli::TDeclaredEncoding declared, const cli::TMapStringTable& table, std::size_t changed) {
    const std::vector<std::string> lines = {"x", "", "y"};
    const std::string written = Write(table, {{changed, lines}});
    // Windows-1251 is told from UTF-8 by its first letters, which the change
    // may have taken away.
    if (table.Encoding.Source == cli::TTextSource::Cp1251) return;
    const auto again = Read(written, declared);
    Check(again.has_value());
    Check(again->Strings.size() == table.Strings.size());
    for (std::size_t i = 0; i < table.Strings.size(); ++i) {
        const cli::TMapString &before = table.Strings[i], &after = again->Strings[i];
        Check(after.Name == before.Name && after.Comments == before.Comments &&
              after.FirstDefinition == before.FirstDefinition);
        const std::string_view text = again->Text(after);
        Check(i == changed ? text == cli::JoinedText(table, before, lines) : text == table.Text(before));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return 0;
    const auto declared = static_cast<cli::TDeclaredEncoding>(data[0] & 3);
    const std::size_t number = data[0] >> 2;
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto read = Read(file, declared);
    if (!read) return 0;
    const cli::TMapStringTable& table = *read;

    Check(Write(table, {}) == file);
    TChanges same;
    for (std::size_t i = 0; i < table.Strings.size(); ++i) {
        std::vector<std::string> lines;
        for (const cli::TMapStringLine& line : table.Lines(table.Strings[i])) lines.emplace_back(line.Text);
        same.emplace_back(i, std::move(lines));
    }
    Check(Write(table, same) == file);
    if (!table.Strings.empty()) CheckChanged(declared, table, number % table.Strings.size());
    return 0;
}
