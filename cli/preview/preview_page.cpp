// Writing the preview page.
#include "cli/preview/preview_page.h"

#include <algorithm>
#include <vector>

#include "cli/preview/game_markup_html.h"
#include "cli/preview/html_text.h"
#include "cli/report/wording.h"
#include "descr/shared/tooltip_look.h"

namespace cli {

namespace {

// The page allows inline styles and nothing else, so that even a fault in the
// escaping could not make it run or load anything. Each $name in the style is
// a value of descr::kTooltipLook, which the window's hint is drawn with too
// (kLookSlots): the tooltip's look, the notes about it, and the text size of
// the page that the tooltip takes on. An item is laid out only when it comes
// near the screen (content-visibility), so that a map's ten thousand strings
// open at once.
constexpr std::string_view kPageTop = R"(<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Lorvane: предпросмотр описаний</title>
<style>
body { margin: 0; padding: 24px; background: #5b6470; font: $font-size/$line-height "Segoe UI", "DejaVu Sans", Arial, sans-serif; color: #1d1d1f; }
h1 { margin: 0 0 4px; font-size: 20px; color: #fff; }
.note { margin: 0 0 20px; color: #e8ecf0; }
.item { margin: 0 0 18px; max-width: 880px; content-visibility: auto; contain-intrinsic-size: auto 120px; }
.head { display: flex; gap: 12px; align-items: baseline; margin: 0 0 4px; max-width: $width; color: #fff; font-size: 13px; }
.label { font-weight: 600; overflow-wrap: anywhere; }
.bytes { margin-left: auto; white-space: nowrap; }
.mark { background: #c62828; color: #fff; padding: 1px 8px; border-radius: 3px; font-weight: 700; white-space: nowrap; }
.mark.warn { background: #f0b429; color: #2b1d00; }
.body { display: flex; flex-wrap: wrap; gap: 8px 12px; align-items: flex-start; }
.tooltip { flex: 0 1 $width; box-sizing: border-box; min-width: 0; background: $background; color: $text;
  border: $border-width solid $border; border-radius: $corner-radius; padding: $padding-y $padding-x;
  white-space: pre-wrap; overflow-wrap: anywhere; box-shadow: 0 2px 8px rgba(0, 0, 0, 0.5); }
.problems { flex: 1 1 160px; box-sizing: border-box; min-width: 0; background: #fff6dc; color: #3d2b00; border-left: 4px solid #f0b429;
  border-radius: 3px; padding: 4px 10px; font-size: $note-font-size; overflow-wrap: anywhere; }
.problem { margin: 4px 0; }
.ph { border: 1px dashed #c9b77a; border-radius: 3px; background: #2a2518; padding: 0 2px; }
.phnote { flex-basis: 100%; margin: 0; color: #e8ecf0; font-size: 13px; }
.phnote .ph { color: $text; }
.levels { margin: 0 0 26px; padding: 8px 0 2px 12px; border-left: 3px solid #c9a227; }
.levels-label { margin: 0 0 8px; color: #fff; font-weight: 600; font-size: 14px; overflow-wrap: anywhere; }
.over .tooltip { border-color: #ff3b3b; }
.failed .tooltip { color: $warning-text; font-style: italic; }
</style>
</head>
<body>
<h1>Предпросмотр описаний</h1>
)";

std::string CssPixels(int value) {
    return std::to_string(value) + "px";
}

// 0x0B0D12 as "#0b0d12".
std::string CssColour(std::uint32_t rgb) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string css = "#";
    for (int shift = 20; shift >= 0; shift -= 4) css += kDigits[(rgb >> shift) & 0xF];
    return css;
}

// A ratio given in hundredths as CSS writes it: 145 as "1.45", 150 as "1.5".
std::string CssRatio(int hundredths) {
    std::string css = std::to_string(hundredths / 100);
    const int fraction = hundredths % 100;
    if (fraction == 0) return css;
    css += '.';
    css += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) css += static_cast<char>('0' + fraction % 10);
    return css;
}

struct TLookSlot {
    std::string_view Name;  // as the style writes it, after "$"
    std::string Css;
};

// The look's values by the names the style gives them.
std::vector<TLookSlot> LookSlots(const descr::TTooltipLook& look) {
    return {
        {"font-size", CssPixels(look.FontSize)},
        {"line-height", CssRatio(look.LineHeightPercent)},
        {"width", CssPixels(look.Width)},
        {"background", CssColour(look.Background)},
        {"text", CssColour(look.Text)},
        {"border-width", CssPixels(look.BorderWidth)},
        {"border", CssColour(look.Border)},
        {"corner-radius", CssPixels(look.CornerRadius)},
        {"padding-x", CssPixels(look.PaddingX)},
        {"padding-y", CssPixels(look.PaddingY)},
        {"note-font-size", CssPixels(look.NoteFontSize)},
        {"warning-text", CssColour(look.WarningText)},
    };
}

bool IsSlotNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || c == '-';
}

// The page's head with each $name replaced by the look's value of that name.
std::string PageHead() {
    const std::vector<TLookSlot> slots = LookSlots(descr::kTooltipLook);
    std::string head;
    std::size_t from = 0;
    for (std::size_t at = kPageTop.find('$'); at != std::string_view::npos; at = kPageTop.find('$', from)) {
        std::size_t end = at + 1;
        while (end < kPageTop.size() && IsSlotNameCharacter(kPageTop[end])) ++end;
        const std::string_view name = kPageTop.substr(at + 1, end - at - 1);
        const auto slot = std::find_if(slots.begin(), slots.end(), [&](const TLookSlot& s) { return s.Name == name; });
        head.append(kPageTop.substr(from, at - from));
        head += slot != slots.end() ? std::string_view(slot->Css) : kPageTop.substr(at, end - at);
        from = end;
    }
    head.append(kPageTop.substr(from));
    return head;
}

}  // namespace

std::string PreviewPageStart(std::optional<std::size_t> maxBytes) {
    std::string page = PageHead();
    page += "<p class=\"note\">Так строки выглядят в подсказке игры. ";
    page += maxBytes ? "Предел: " + Bytes(*maxBytes) + " UTF-8.</p>\n" : "Предел не задан.</p>\n";
    return page;
}

namespace {

// "2 замечания" in the head, and each problem's text beside the tooltip.
void AppendProblemsMark(std::string& out, std::span<const descr::TDescrProblem> problems) {
    if (!problems.empty())
        out += "<span class=\"mark warn\">" + CountWith(problems.size(), descr::kProblemNoun) + "</span>";
}

void AppendProblemsList(std::string& out, std::span<const descr::TDescrProblem> problems) {
    if (problems.empty()) return;
    out += "<div class=\"problems\">";
    for (const auto& problem : problems) {
        out += "<p class=\"problem\">";
        AppendEscapedHtml(out, problem.Text);
        out += "</p>";
    }
    out += "</div>";
}

}  // namespace

void AppendPreviewItem(std::string& out, const TPreviewItem& item, std::optional<std::size_t> maxBytes) {
    const bool failed = !item.Problem.empty();
    const bool over = !failed && maxBytes && item.Result.size() > *maxBytes;
    out += failed ? "<section class=\"item failed\">"
           : over ? "<section class=\"item over\">"
                  : "<section class=\"item\">";
    out += "<div class=\"head\"><span class=\"label\">";
    AppendEscapedHtml(out, item.Label);
    out += "</span>";
    if (!failed) out += "<span class=\"bytes\">" + Bytes(item.Result.size()) + "</span>";
    if (over) out += "<span class=\"mark\">больше предела на " + Bytes(item.Result.size() - *maxBytes) + "</span>";
    if (failed) out += "<span class=\"mark\">ошибка</span>";
    AppendProblemsMark(out, item.Found);
    out += "</div><div class=\"body\"><div class=\"tooltip\">";
    std::size_t placeholders = 0;
    if (failed) {
        AppendEscapedHtml(out, item.Problem);
    } else {
        placeholders = AppendGameMarkupHtml(out, item.Result);
    }
    out += "</div>";
    AppendProblemsList(out, item.Found);
    if (placeholders > 0) {
        out += "<p class=\"phnote\"><span class=\"ph\">В рамке</span> — места, куда игра подставит число "
               "(значение поля объекта или %d). Байты посчитаны по тексту, как он записан.</p>";
    }
    out += "</div></section>\n";
}

void AppendPreviewLevelsStart(std::string& out, std::string_view label) {
    out += "<div class=\"levels\">";
    if (!label.empty()) {
        out += "<p class=\"levels-label\">";
        AppendEscapedHtml(out, label);
        out += "</p>";
    }
    out += "\n";
}

void AppendPreviewLevelsEnd(std::string& out) {
    out += "</div>\n";
}

void AppendPreviewRunProblems(std::string& out, std::string_view label,
                              std::span<const descr::TDescrProblem> problems) {
    if (problems.empty()) return;
    out += "<section class=\"item\"><div class=\"head\"><span class=\"label\">";
    AppendEscapedHtml(out, label);
    out += "</span>";
    AppendProblemsMark(out, problems);
    out += "</div><div class=\"body\">";
    AppendProblemsList(out, problems);
    out += "</div></section>\n";
}

std::string PreviewPageEnd() {
    return "</body>\n</html>\n";
}

}  // namespace cli
