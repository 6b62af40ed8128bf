// One description's results, a line each: the finished line as the editor
// takes it, then the next level's.
#pragma once

#include "cli/output/result_output.h"

namespace cli {

class TLineOutput final : public TResultOutput {
public:
    explicit TLineOutput(TOutputEncoding encoding) : TResultOutput(encoding) {}

    std::string Start() const override;
    std::string WhyUnwritable(const TRowBlock& rows, std::size_t row, std::span<const descr::TRowResult> results,
                              bool levels) const override;
    std::size_t RowBytes(const TRowBlock&, std::size_t, std::string_view result) const override {
        return result.size() + 1;
    }
    void WriteRow(const TWritePiece& write, const TRowBlock& rows, std::size_t row, std::string_view level,
                  std::string_view result, bool ok) const override;
};

}  // namespace cli
