// The table writer's quoting and the preview's escaping and colour tags.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/preview/game_markup_html.h"
#include "cli/preview/game_placeholders.h"
#include "cli/preview/preview_page.h"
#include "cli/table/table_writer.h"
#include "tests/reference/drawn_controls.h"

using namespace cli;

TEST(TableWriter, QuotesOnlyWhatNeedsIt) {
    struct Case {
        char separator;
        std::string cell;
        std::string written;
    };
    const std::string longText(40, 'x');
    const Case cases[] = {
        {';', "plain, with comma", "plain, with comma"},
        {',', "with, comma", "\"with, comma\""},
        {';', "a;b", "\"a;b\""},
        {'\t', "a\tb", "\"a\tb\""},
        {'\t', "a;b,c", "a;b,c"},
        {';', "say \"hi\"", "\"say \"\"hi\"\"\""},
        {';', "two\r\nlines", "\"two\r\nlines\""},
        {';', "lone\rcr", "\"lone\rcr\""},
        {';', "", ""},
        {';', longText, longText},
        {';', longText + "\"" + longText, "\"" + longText + "\"\"" + longText + "\""},  // found past the first words
        {';', longText + "Щит;", "\"" + longText + "Щит;\""},
        {';', longText + "\r" + longText, "\"" + longText + "\r" + longText + "\""},
        {';', longText + "\n" + longText, "\"" + longText + "\n" + longText + "\""},
        {',', longText + "," + longText, "\"" + longText + "," + longText + "\""},
    };
    for (const auto& c : cases) {
        const TTableWriter writer(c.separator, "\r\n");
        std::string out;
        writer.AppendCell(out, c.cell, true);
        EXPECT_EQ(out, c.written) << c.cell;
        writer.AppendCell(out, "z", false);
        writer.EndRow(out);
        EXPECT_EQ(out, c.written + c.separator + "z\r\n");
    }
}

// The page draws from the core's reading of the markup: capitals, a colour
// replacing a colour, a colour running on across breaks, tags at the end.
TEST(GameMarkupHtml, TagsBecomeMarkupAndEverythingElseStaysText) {
    struct Case {
        std::string_view line;
        std::string_view html;
    };
    const Case cases[] = {
        {"a|nb", "a<br>b"},
        {"|cffff0000Огонь|r!", "<span class=\"c\" style=\"color:#ff0000\">Огонь</span>!"},
        {"|Cffff0000Орб эффект.|R", "<span class=\"c\" style=\"color:#ff0000\">Орб эффект.</span>"},
        {"|cFF8080801|R пункт", "<span class=\"c\" style=\"color:#808080\">1</span> пункт"},
        {"|c80ABcdEFx", "<span class=\"c\" style=\"color:#abcdef\">x</span>"},  // never closed
        {"|cff00ff00a|Cff0000ffb|r",
         "<span class=\"c\" style=\"color:#00ff00\">a</span>"
         "<span class=\"c\" style=\"color:#0000ff\">b</span>"},
        {"|cffff0000a|nb",
         "<span class=\"c\" style=\"color:#ff0000\">a</span><br><span class=\"c\" style=\"color:#ff0000\">b</span>"},
        {"x|cffff0000", "x"},
        {"|r|z|cGGGGGGGG|c123", "|z|cGGGGGGGG|c123"},  // no colour open; not tags
        {"x|", "x|"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"<img src=x onerror='a()'>&amp;", "&lt;img src=x onerror=&#39;a()&#39;&gt;&amp;amp;"},
        {"|cff\"><b>ab", "|cff&quot;&gt;&lt;b&gt;ab"},
        // Typed line breaks break the line as "|n" does; the other control
        // characters show as their symbols.
        {"tab\tbell\x07",
         "tab\xE2\x90\x89"
         "bell\xE2\x90\x87"},
        {"a\nb\r\nc|nd\x7F", "a<br>b<br>c<br>d\xE2\x90\xA1"},
        {"|cffff0000a\r\nb<",
         "<span class=\"c\" style=\"color:#ff0000\">a</span><br><span class=\"c\" "
         "style=\"color:#ff0000\">b&lt;</span>"},
    };
    for (const auto& c : cases) {
        std::string html;
        AppendGameMarkupHtml(html, c.line);
        EXPECT_EQ(html, c.html) << c.line;
    }
}

// The table of typed control characters that the window's hint is held to
// as well: a break as <br>, every other control character as its symbol.
TEST(GameMarkupHtml, ControlCharactersAsTheGameDrawsThem) {
    for (const auto& c : reference::kDrawnControlsCases) {
        std::string expected;
        for (const char ch : c.Drawn) {
            if (ch == '\n') {
                expected += "<br>";
            } else {
                expected += ch;
            }
        }
        std::string html;
        AppendGameMarkupHtml(html, c.Line);
        EXPECT_EQ(html, expected) << c.Line;
    }
}

TEST(GamePlaceholders, ReferencesAndNumbersAsTheGameFillsThem) {
    using K = TGamePlaceholder::TKind;
    struct Case {
        std::string_view text;
        std::vector<std::pair<std::string_view, K>> found;  // each placeholder as typed
    };
    const Case cases[] = {
        {"Броня -<AHbb,DataA1>.", {{"<AHbb,DataA1>", K::FieldReference}}},
        {"<AIrn,DataA1,%>% маны", {{"<AIrn,DataA1,%>", K::FieldReference}}},
        {"<A003:ANcl,HeroDur1> сек.", {{"<A003:ANcl,HeroDur1>", K::FieldReference}}},
        {"<A0IC,Cool1><A0ID,Area1>", {{"<A0IC,Cool1>", K::FieldReference}, {"<A0ID,Area1>", K::FieldReference}}},
        {"Длится %d сек., %i, %u, %f и %.1f",
         {{"%d", K::Number}, {"%i", K::Number}, {"%u", K::Number}, {"%f", K::Number}, {"%.1f", K::Number}}},
        {"<<AHbb,DataA1>>", {{"<AHbb,DataA1>", K::FieldReference}}},
        {"%%d %", {}},         // a percent sign, then "d"
        {"50% шанс, 5%", {}},  // a percent sign alone
        {"%.d %.f %5d %s %x", {}},
        {"<AHb,DataA1> <AHbbb,DataA1> <AHbb,1Data> <AHbb,> <AHbb DataA1> <AHbb,DataA1", {}},
        {"<AHbb,DataA1,> <AHbb,DataA1,%%> <A003:,Dur1> <b>bold</b> <Щит,Dur1>", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string_view, K>> found;
        for (auto at = FindGamePlaceholder(c.text); at; at = FindGamePlaceholder(c.text, at->Offset + at->Size))
            found.emplace_back(c.text.substr(at->Offset, at->Size), at->Kind);
        EXPECT_EQ(found, c.found) << c.text;
    }
}

TEST(GameMarkupHtml, PlaceholdersInChipsAsTyped) {
    const std::string_view line = "|cffffcc00<AHbb,DataA1>|r и %d, 50% <b>";
    std::string html;
    EXPECT_EQ(AppendGameMarkupHtml(html, line), 2u);
    EXPECT_EQ(html,
              "<span class=\"c\" style=\"color:#ffcc00\"><span class=\"ph\" title=\"Игра подставит сюда значение "
              "поля объекта\">&lt;AHbb,DataA1&gt;</span></span> и <span class=\"ph\" title=\"Игра подставит сюда "
              "число\">%d</span>, 50% &lt;b&gt;");
    html.clear();
    EXPECT_EQ(AppendGameMarkupHtml(html, "нет мест"), 0u);
}

TEST(PreviewPage, SelfContainedWithBytesTheOverLimitMarkAndProblems) {
    const std::vector<descr::TDescrProblem> problems = {
        {descr::TProblemKind::BrokenColourTag, "символ 1: за «|c» <b>"},
        {descr::TProblemKind::UnusedEntry, "переменная «x»"},
    };
    std::string page = PreviewPageStart(10);
    AppendPreviewItem(page, {"строка 2 «<k>»", "Щит", "", {}}, 10);
    AppendPreviewItem(page, {"строка 3", "Щит и меч", "", {}}, 10);
    AppendPreviewItem(page, {"строка 4", "", "Описание получается слишком длинным!", {}}, 10);
    AppendPreviewItem(page, {"строка 5", "|c12", "", problems}, 10);
    AppendPreviewRunProblems(page, "Вся таблица", std::span(problems).subspan(1));
    page += PreviewPageEnd();
    EXPECT_NE(page.find("<span class=\"label\">строка 2 «&lt;k&gt;»</span><span class=\"bytes\">6 байт</span></div>"),
              std::string::npos);
    EXPECT_NE(page.find("<section class=\"item over\"><div class=\"head\"><span class=\"label\">строка 3</span>"
                        "<span class=\"bytes\">16 байт</span><span class=\"mark\">больше предела на 6 байт</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<section class=\"item failed\">"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"label\">строка 5</span><span class=\"bytes\">4 байта</span>"
                        "<span class=\"mark warn\">2 замечания</span></div><div class=\"body\">"
                        "<div class=\"tooltip\">|c12</div><div class=\"problems\">"
                        "<p class=\"problem\">символ 1: за «|c» &lt;b&gt;</p>"
                        "<p class=\"problem\">переменная «x»</p></div>"),
              std::string::npos);
    EXPECT_NE(page.find("<span class=\"label\">Вся таблица</span><span class=\"mark warn\">1 замечание</span>"),
              std::string::npos);
    for (const std::string_view outside : {"<script", "src=", "href=", "url(", "@import"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
}

// The style takes the tooltip's look, which the window's hint is drawn with
// too, at every place it names one of its values.
TEST(PreviewPage, StyleCarriesTheTooltipLook) {
    const std::string page = PreviewPageStart(std::nullopt);
    for (const std::string_view css : {
             "font: 15px/1.45 \"Segoe UI\"",
             ".head { display: flex; gap: 12px; align-items: baseline; margin: 0 0 4px; max-width: 560px;",
             ".tooltip { flex: 0 1 560px; box-sizing: border-box; min-width: 0; background: #0b0d12; color: #f1ede1;\n"
             "  border: 2px solid #8a7a4f; border-radius: 4px; padding: 10px 12px;\n",
             "border-radius: 3px; padding: 4px 10px; font-size: 13px; overflow-wrap: anywhere; }",
             ".phnote .ph { color: #f1ede1; }",
             ".failed .tooltip { color: #ff9a9a; font-style: italic; }",
         }) {
        EXPECT_NE(page.find(css), std::string::npos) << css;
    }
    EXPECT_EQ(page.find('$'), std::string::npos) << "a value of the look not filled in";
}
