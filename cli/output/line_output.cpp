// The results as lines.
#include "cli/output/line_output.h"

#include "cli/report/result_level.h"
#include "descr/shared/text_place.h"
#include "descr/shared/utf8.h"

namespace cli {

std::string TLineOutput::Start() const {
    return std::string(OutputStart(Encoding()));
}

std::string TLineOutput::WhyUnwritable(const TRowBlock&, std::size_t, std::span<const descr::TRowResult> results,
                                       bool levels) const {
    for (const descr::TRowResult& result : results) {
        const std::string_view text = result.Made->Text;
        if (const auto bad = FindUnencodable(text, Encoding())) {
            const std::size_t character = descr::CountCharacters(text.substr(0, bad->Offset)) + 1;
            std::string whose = "Результат, ";
            if (levels) whose.append(LevelWords({result.Level})).append(", ");
            return whose + descr::TMessagePlace().Character(character).Words() + ": " +
                   UnencodableMessage(bad->CodePoint);
        }
    }
    return {};
}

void TLineOutput::WriteRow(const TWritePiece& write, const TRowBlock&, std::size_t, std::string_view,
                           std::string_view result, bool ok) const {
    if (!ok) return;
    write(result);
    write("\n");
}

}  // namespace cli
