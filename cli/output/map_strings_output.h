// The map's string table written back: every byte as it was read but the
// texts of the strings whose result differs, each in its own place, with the
// line ends it had (the result keeps them). A string that failed keeps its
// text, so that nothing of the map is lost.
#pragma once

#include "cli/output/result_output.h"
#include "cli/strings/map_string_reader.h"

namespace cli {

class TMapStringsOutput final : public TResultOutput {
public:
    // In the table's own encoding and mark. The table must outlive the output.
    explicit TMapStringsOutput(const TMapStringTable& table)
        : TResultOutput(table.Encoding.AsOutput()), table_(table) {}

    std::string Start() const override;
    std::string End() const override;
    std::string WhyUnwritable(const TRowBlock& rows, std::size_t row, std::span<const descr::TRowResult> results,
                              bool levels) const override;
    std::size_t RowBytes(const TRowBlock& rows, std::size_t row, std::string_view result) const override;
    void WriteRow(const TWritePiece& write, const TRowBlock& rows, std::size_t row, std::string_view level,
                  std::string_view result, bool ok) const override;

private:
    // The table's bytes from the end of the string before (or the start) to
    // the start of the row's string's text.
    std::string_view Before(const TRowBlock& rows, std::size_t row) const;

    const TMapStringTable& table_;
};

}  // namespace cli
