// A fixed, typical description for the click timing: Russian prose with
// variable names scattered through it, as a modder writes one.
#include "bench/window/click_case.h"

#include <array>
#include <cwchar>

namespace bench {

namespace {

constexpr int kLines = 60;
constexpr int kVariables = 50;
constexpr std::size_t kDescriptionBytes = 8192;

constexpr std::array<const wchar_t*, 16> kWords = {
    L"рыцарь", L"отправляется", L"в",  L"далёкий", L"поход",     L"за",      L"древним", L"мечом",
    L"и",      L"находит",      L"на", L"севере",  L"сокровища", L"старого", L"короля",  L"Hero",
};

std::wstring Numbered(const wchar_t* pattern, int number) {
    wchar_t buffer[64];
    std::swprintf(buffer, 64, pattern, number);
    return buffer;
}

}  // namespace

std::size_t Utf8Size(const std::wstring& text) {
    std::size_t bytes = 0;
    for (const wchar_t c : text) bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;  // no surrogates in the case
    return bytes;
}

TClickCase MakeClickCase() {
    TClickCase result;
    for (int v = 1; v <= kVariables; ++v)
        result.Variables.emplace_back(Numbered(L"$var%02d", v), Numbered(L"Предмет номер %d", v));

    std::size_t word = 0;
    for (int line = 0; line < kLines; ++line) {
        if (line > 0) result.Description += L"\r\n";
        // Each line ends where its share of the whole size ends.
        const std::size_t lineEnd = kDescriptionBytes * static_cast<std::size_t>(line + 1) / kLines;
        std::wstring text = Numbered(L"Строка %d: ", line + 1) + result.Variables[line % kVariables].first;
        text += L" " + result.Variables[(line * 7 + 3) % kVariables].first;
        for (;;) {
            const std::wstring next = std::wstring(L" ") + kWords[word % kWords.size()];
            if (Utf8Size(result.Description + text + next) > lineEnd) break;
            text += next;
            ++word;
        }
        result.Description += text;
    }
    return result;
}

}  // namespace bench
