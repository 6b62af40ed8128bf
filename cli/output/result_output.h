// The main output of a run: each result written as its source asks, a line
// of its own or a row of a table beside the input's cells. Rows are made in
// UTF-8 and encoded by the run a stretch at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cli/decoding/output_encoding.h"
#include "cli/table/row_block.h"
#include "descr/row_results.h"

namespace cli {

using TWritePiece = std::function<void(std::string_view)>;

class TResultOutput {
public:
    virtual ~TResultOutput() = default;

    TOutputEncoding Encoding() const { return encoding_; }
    // What comes before the first row, encoded: the mark, a header.
    virtual std::string Start() const = 0;
    // Why the row cannot be written in the output's encoding, naming the
    // first character it cannot hold and where; empty when it can. `results`
    // are none for a row that failed already; `levels`: the run has levels.
    virtual std::string WhyUnwritable(const TRowBlock& rows, std::size_t row,
                                      std::span<const descr::TRowResult> results, bool levels) const = 0;
    // What comes after the last row, encoded.
    virtual std::string End() const { return {}; }
    // About how many bytes the row of one result takes, to tell the rows too
    // big to be gathered with the others.
    virtual std::size_t RowBytes(const TRowBlock& rows, std::size_t row, std::string_view result) const = 0;
    // The row of one result (`level`: its level's cell, empty without
    // levels), or of a row that failed (`ok` false, no result), in pieces.
    virtual void WriteRow(const TWritePiece& write, const TRowBlock& rows, std::size_t row, std::string_view level,
                          std::string_view result, bool ok) const = 0;

protected:
    explicit TResultOutput(TOutputEncoding encoding) : encoding_(encoding) {}

private:
    TOutputEncoding encoding_;
};

}  // namespace cli
