// Reading the game's markup into coloured text, breaking it into lines and
// drawing them.
#include "ui/hint/markup_text.h"

#include <algorithm>

#include "descr/game_markup.h"
#include "descr/shared/utf8.h"
#include "forms/win_text.h"

namespace hint {

using forms::WideFromUtf8;

namespace {

constexpr wchar_t kEllipsis = L'\u2026';
// Bytes read for each unit that may be shown: a character of four bytes with
// a colour tag before it fits; many tags before each character do not, and
// the line is then cut early.
constexpr std::size_t kBytesPerUnit = 16;

// Whether the byte at `at` begins a character, by the one counting rule of
// the shared UTF-8 helpers.
bool BeginsCharacter(std::string_view text, std::size_t at) {
    return descr::CountCharacters(text.substr(at, 1)) == 1;
}

// The start of `line` of at most `maxBytes`, cut between whole characters and
// before any tag that would otherwise be cut in two, so that it reads as the
// start of the whole line reads.
std::string_view ShownStart(std::string_view line, std::size_t maxBytes) {
    if (line.size() <= maxBytes) return line;
    std::size_t end = maxBytes;
    const std::size_t tagStart = end - std::min(end, descr::kColourTagSize - 1);
    if (const std::size_t bar = line.substr(tagStart, end - tagStart).find('|'); bar != std::string_view::npos)
        end = tagStart + bar;
    while (end > 0 && !BeginsCharacter(line, end)) --end;
    return line.substr(0, end);
}

// Control characters show as the symbols that stand for them, as the game
// draws them in a text run and the preview page shows them.
wchar_t Visible(wchar_t unit) {
    const char32_t picture = descr::ControlPicture(unit);
    return picture != 0 ? static_cast<wchar_t>(picture) : unit;
}

void Push(TShownText& shown, wchar_t unit, TUnitPlace place) {
    shown.Units.push_back(unit);
    shown.Places.push_back(place);
}

// Where the line that begins at `start` ends: after the last space that
// keeps it within the width, or where it is full.
std::size_t LineEnd(std::wstring_view units, std::size_t start, std::size_t fit, std::size_t paragraphEnd) {
    std::size_t end = start + fit;
    if (units[end] == L' ') {  // spaces at the edge hang past it
        while (end < paragraphEnd && units[end] == L' ') ++end;
        return end;
    }
    const std::size_t space = fit > 0 ? units.rfind(L' ', end - 1) : std::wstring_view::npos;
    if (space != std::wstring_view::npos && space >= start) return space + 1;
    end = start + std::max<std::size_t>(fit, 1);
    if (end < paragraphEnd && units[end] >= 0xDC00 && units[end] < 0xE000) ++end;  // a surrogate pair stays whole
    return end;
}

// Ends the last line with "…", dropping what would not leave room for it.
void EndWithEllipsis(HDC dc, TShownText& shown, int width, int lineRight, COLORREF colour) {
    shown.Lines = std::max(shown.Lines, 1);
    const int line = shown.Lines - 1;
    SIZE ellipsis{};
    GetTextExtentPoint32W(dc, &kEllipsis, 1, &ellipsis);
    auto onLastLine = [&] { return !shown.Places.empty() && shown.Places.back().Line == line; };
    while (onLastLine() && (lineRight + ellipsis.cx > width || shown.Units.back() == L' ' ||
                            (shown.Units.back() >= 0xD800 && shown.Units.back() < 0xDC00))) {
        lineRight = shown.Places.back().X;
        shown.Units.pop_back();
        shown.Places.pop_back();
    }
    Push(shown, kEllipsis, {colour, lineRight, line});
    shown.Cut = true;
}

}  // namespace

void AppendPlainText(TColouredText& text, std::string_view utf8, COLORREF colour) {
    const std::wstring wide = WideFromUtf8(utf8);
    for (const wchar_t unit : wide) text.Units.push_back(Visible(unit));
    text.Colours.resize(text.Units.size(), colour);
}

void AppendLineBreak(TColouredText& text, COLORREF colour) {
    text.Units.push_back(L'\n');
    text.Colours.push_back(colour);
}

TColouredText ReadMarkup(std::string_view line, COLORREF defaultColour, std::size_t maxUnits) {
    TColouredText text;
    descr::TGameMarkupReader reader(ShownStart(line, maxUnits * kBytesPerUnit));
    for (descr::TMarkupRun run; text.Units.size() < maxUnits && reader.Next(run);) {
        const COLORREF colour =
            run.Coloured ? RGB((run.Rgb >> 16) & 0xFF, (run.Rgb >> 8) & 0xFF, run.Rgb & 0xFF) : defaultColour;
        if (run.Kind == descr::TMarkupRun::TKind::LineBreak) {
            AppendLineBreak(text, colour);
            continue;
        }
        // A character of at most four bytes gives at least one unit: no more
        // of a long run is converted than the room left can show.
        const std::size_t roomBytes = (maxUnits - text.Units.size()) * 4;
        if (run.Text.size() > roomBytes) {
            AppendPlainText(text, ShownStart(run.Text, roomBytes), colour);
            text.More = true;
            return text;
        }
        AppendPlainText(text, run.Text, colour);
    }
    text.More = reader.Offset() < line.size();
    return text;
}

void LayOutText(HDC dc, const TColouredText& text, int width, int maxLines, TShownText& shown) {
    shown.Units.clear();
    shown.Places.clear();
    shown.Lines = 0;
    shown.Cut = false;
    const std::wstring_view units = text.Units;
    // A line holds no more units than it has pixels, but for units that take
    // no room, which are cut there.
    const std::size_t maxMeasured = static_cast<std::size_t>(std::max(width, 1)) + 1;
    std::vector<int> ends(maxMeasured);
    int lineRight = 0;
    std::size_t at = 0;
    while (at < units.size()) {
        if (shown.Lines >= std::max(maxLines, 1)) {
            shown.Cut = true;
            break;
        }
        const std::size_t paragraphEnd = std::min(units.find(L'\n', at), units.size());
        const std::size_t measured = std::min(paragraphEnd - at, maxMeasured);
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, units.data() + at, static_cast<int>(measured), width, &fit, ends.data(), &size);
        const std::size_t end = static_cast<std::size_t>(fit) < measured
                                    ? LineEnd(units, at, static_cast<std::size_t>(fit), paragraphEnd)
                                    : at + measured;
        auto rightOf = [&](std::size_t unit) { return ends[std::min(unit - at, measured) - 1]; };
        for (std::size_t i = at; i < end; ++i)
            Push(shown, units[i], {text.Colours[i], i == at ? 0 : rightOf(i), shown.Lines});
        lineRight = end > at ? rightOf(end) : 0;
        ++shown.Lines;
        at = end;
        if (at == paragraphEnd && at < units.size()) ++at;  // the break ends this line
    }
    // "…" in the colour the text would have gone on in.
    if (shown.Cut || text.More)
        EndWithEllipsis(dc, shown, width, lineRight,
                        text.Colours.empty() ? 0 : text.Colours[std::min(at, units.size() - 1)]);
}

void DrawShownText(HDC dc, const TShownText& text, int left, int top, int lineHeight, const RECT& clip) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int halfLeading = (lineHeight - metrics.tmHeight) / 2;
    SetBkMode(dc, TRANSPARENT);
    const auto& places = text.Places;
    for (std::size_t i = 0, next = 0; i < places.size(); i = next) {
        next = i + 1;
        while (next < places.size() && places[next].Line == places[i].Line && places[next].Colour == places[i].Colour)
            ++next;
        SetTextColor(dc, places[i].Colour);
        ExtTextOutW(dc, left + places[i].X, top + places[i].Line * lineHeight + halfLeading, ETO_CLIPPED, &clip,
                    text.Units.data() + i, static_cast<UINT>(next - i), nullptr);
    }
}

void AppendShownPlainText(std::wstring& out, const TShownText& text) {
    int line = 0;
    for (std::size_t i = 0; i < text.Units.size(); ++i) {
        for (; line < text.Places[i].Line; ++line) out += L"\r\n";
        out += text.Units[i];
    }
    for (; line < text.Lines; ++line) out += L"\r\n";
}

}  // namespace hint
