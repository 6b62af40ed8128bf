// libFuzzer target for reading a table: the same file fed in reads of every
// size (and in rows blocks of every size) gives the same header, the same
// rows and the same first fault, or the same error.
//
// The input: byte 0, the declared encoding (bits 0-1: UTF-8, Windows-1251,
// UTF-16LE, UTF-16BE) and the separator (bits 2-3: found, ',', ';', tab);
// the rest is the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_errors.h"
#include "cli/decoding/input_decoding.h"
#include "cli/table/table_reader.h"
#include "tests/cli/memory_source.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Everything the reading gives, written out: the header, each row's cells,
// the first fault in their text, or the error that stopped it.
std::string ReadAll(std::string_view file, cli::TDeclaredEncoding declared, std::optional<char> separator,
                    std::size_t piece, std::size_t rowsPerBlock) {
    TMemorySource source(std::string(file), piece);
    std::string out;
    try {
        cli::TTextDecoder decoder(source, declared, "t.csv");
        cli::TTableReader reader(decoder, separator, 4096);
        for (const auto& name : reader.Header()) out += name + '\x1F';
        out += '\n';
        cli::TRowBlock block;
        std::uint64_t next = 2;
        for (block.Clear(next); reader.ReadRows(block, 1 << 16, rowsPerBlock); block.Clear(next)) {
            for (std::size_t row = 0; row < block.RowCount(); ++row) {
                out += std::to_string(block.RowNumber(row)) + ':';
                for (std::size_t cell = 0; cell < block.CellCount(row); ++cell) {
                    const std::string_view text = block.Cell(row, cell);
                    if (const auto fault = decoder.FindFault(text))
                        return out + "fault " + std::to_string(fault->Offset) + ' ' + fault->Message;
                    out += std::string(text) + '\x1F';
                }
                out += '\n';
            }
            next += block.RowCount();
        }
    } catch (const cli::TInputError& error) {
        out += "error ";
        out += error.what();
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 512) return 0;
    const auto declared = static_cast<cli::TDeclaredEncoding>(data[0] & 3);
    const char separators[] = {0, ',', ';', '\t'};
    const std::optional<char> separator =
        (data[0] >> 2 & 3) == 0 ? std::nullopt : std::optional<char>(separators[data[0] >> 2 & 3]);
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string whole = ReadAll(file, declared, separator, std::string::npos, 1000);
    for (std::size_t piece = 1; piece <= file.size(); ++piece)
        Check(ReadAll(file, declared, separator, piece, 1 + piece % 3) == whole);
    return 0;
}
