#!/usr/bin/env python3
"""The preview page in a real browser, headless Chromium: a table of hostile
and coloured text goes through lorvane-cli --html, and the test checks what the
browser built from the page (no element, attribute or script came from the
user's text; the colour tags, in capitals too, became coloured spans, each
ending where the game ends it; the check's problem is shown; control
characters in keys show as their symbols, and in the tooltip as the game
draws them: a typed line break breaks the line as "|n" does, any other
control character shows as its symbol) and what it drew (the dark panels, the coloured text, the over-limit
mark, the problem mark), and the game's placeholders drawn as chips with
their note, the bytes counted as typed. A map's string table shows each
string under its number and comment, its line breaks as breaks. A table of abilities with levels shows
each description's levels and learn tooltip together, placeholders among them.
It then saves a screenshot of the preview of the README's example table.

usage: html_preview_test.py LORVANE_CLI EXAMPLE_TABLE SCREENS_DIR
"""

import html.parser
import os
import shutil
import subprocess
import sys
import tempfile

from cli_program import CliChecks, run_checks

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--hide-scrollbars", "--force-device-scale-factor=1",
]
TITLE = "Lorvane: предпросмотр описаний"
HOSTILE = (
    "<script>document.title='pwned'</script>"
    "<img src=x onerror=\"document.title='pwned'\">"
    "\" onmouseover=\"document.title='pwned'\" x=\""
    "</div><iframe src=\"data:text/html,<script>parent.document.title='pwned'</script>\"></iframe>"
    "<style>body{display:none}</style>|c\"><b>bold</b>"
)
# A map's string table: the editor's CR LF, a comment naming object and field.
MAP_STRINGS = ("STRING 7\r\n// Abilities: A001 (Огонь), Tip (Tooltip - Normal)\r\n{\r\nОгненный шар\r\n}\r\n\r\n"
               "STRING 8\r\n// Abilities: A001 (Огонь), Ubertip (Tooltip - Normal - Extended)\r\n{\r\n"
               "Огненный шар.\r\nУрон: |cffff000090|r.\r\nПерезарядка: 8 сек.\r\n}\r\n")
BIG_RED = "|cffff0000" + "█" * 30 + "|r"
BIG_GREEN = "|cff00ff00" + "█" * 30 + "|r"
# As real maps write them: capitals, and a colour ended with |R after one digit.
BIG_BLUE_CAPITALS = "|Cff3399ff" + "█" * 30 + "|R после"
GREY_DIGIT = "|cFF8080801|R пункт"
BROKEN_TAG = "|cff00Огонь"
# Real line breaks, CR, tab and a bell in a key and in a value: in the key's
# label shown as the symbols U+240A, U+240D, U+2409, U+2407; in the tooltip
# the LF and the lone CR break the line, as "|n" does, and the tab and the
# bell show as their symbols.
CONTROL_KEY = "ctl\tkey\r\nz"
CONTROL_ROW = [CONTROL_KEY, "A$vB|nC", "1\n2\r3\t4\x07"]
CONTROL_LABEL = "строка 7 «ctl\u2409key\u240d\u240az»"
CONTROL_TOOLTIP = "A123\u24094\u2407BC"
CONTROL_BREAKS = 3
TABLE = [
    ["id", "text", "$v"],
    ["<b>key</b>", HOSTILE],
    ["colours", BIG_RED + "\n" + BIG_GREEN + "|cffff0000|r"],
    ["capitals", BIG_BLUE_CAPITALS + "\n" + GREY_DIGIT],
    ["broken", BROKEN_TAG],
    ["long", "x" * 120],
    CONTROL_ROW,
]
MAX_BYTES = 100


def csv_cell(text):
    return '"' + text.replace('"', '""') + '"'


def chromium(user_data, *args):
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if browser is None:
        raise RuntimeError("chromium is not installed (scripts/test.sh installs it)")
    done = subprocess.run([browser, *CHROMIUM_FLAGS, f"--user-data-dir={user_data}", *args],
                          capture_output=True, timeout=120, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"chromium exited with {done.returncode}: {done.stderr.decode(errors='replace')[-2000:]}")
    return done.stdout.decode("utf-8")


class TDomSummary(html.parser.HTMLParser):
    """Tags, attributes and the text inside colour spans of the page the browser built."""

    def __init__(self):
        super().__init__()
        self.tags = set()
        self.attributes = set()
        self.title = ""
        self.spans = []  # (colour, text)
        self.text = []
        self.items = []  # [label, tooltip text, line breaks in the tooltip]
        self.groups = []  # [group label, first item, end item]: a description's levels together
        self._in_title = False
        self._in_group_label = False
        self._group_depth = 0
        self._colour = None
        self._in_label = False
        self._tooltip_depth = 0

    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        self.attributes.update(name for name, _ in attrs)
        self._in_title = tag == "title"
        style = dict(attrs).get("style") or ""
        if tag == "span" and style.startswith("color:#"):
            self._colour = style[len("color:"):]
            self.spans.append((self._colour, ""))
        classes = (dict(attrs).get("class") or "").split()
        if tag == "section":
            self.items.append(["", "", 0])
        if self._group_depth and tag == "div":
            self._group_depth += 1
        elif tag == "div" and "levels" in classes:
            self._group_depth = 1
            self.groups.append(["", len(self.items), len(self.items)])
        self._in_group_label = tag == "p" and "levels-label" in classes
        self._in_label = tag == "span" and "label" in classes
        if self._tooltip_depth and tag == "div":
            self._tooltip_depth += 1
        elif tag == "div" and "tooltip" in classes:
            self._tooltip_depth = 1
        if tag == "br" and self._tooltip_depth:
            self.items[-1][2] += 1

    def handle_endtag(self, tag):
        if tag == "span":
            self._colour = None
            self._in_label = False
        if tag == "div" and self._tooltip_depth:
            self._tooltip_depth -= 1
        if tag == "div" and self._group_depth:
            self._group_depth -= 1
            if not self._group_depth:
                self.groups[-1][2] = len(self.items)
        self._in_group_label = False
        self._in_title = False

    def handle_data(self, data):
        if self._in_group_label:
            self.groups[-1][0] += data
        if self._in_label:
            self.items[-1][0] += data
        if self._tooltip_depth:
            self.items[-1][1] += data
        self.text.append(data)
        if self._in_title:
            self.title += data
        if self._colour is not None:
            colour, text = self.spans[-1]
            self.spans[-1] = (colour, text + data)


def read_ppm(path):
    """Width, height and RGB bytes of a binary PPM."""
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM"
    return int(fields[1]), int(fields[2]), fields[4]


def count_pixels(rgb, test):
    return sum(1 for i in range(0, len(rgb), 3) if test(rgb[i], rgb[i + 1], rgb[i + 2]))


def screenshot(user_data, page, png, width, height):
    chromium(user_data, f"--screenshot={png}", f"--window-size={width},{height}", "file://" + page)


def check_dom(dom):
    problems = []
    summary = TDomSummary()
    summary.feed(dom)
    allowed = {"html", "head", "meta", "title", "style", "body", "h1", "p", "section", "div", "span", "br"}
    if summary.tags - allowed:
        problems.append(f"elements the page must not have: {sorted(summary.tags - allowed)}")
    events = sorted(a for a in summary.attributes if a.startswith("on"))
    if events:
        problems.append(f"event attributes: {events}")
    if summary.title != TITLE:
        problems.append(f"title {summary.title!r}: something ran")
    text = "".join(summary.text)
    for piece in ("<script>document.title='pwned'</script>", "<img src=x onerror=", "<b>key</b>", "</iframe>"):
        if piece not in text:
            problems.append(f"the user's text {piece!r} is not shown as text")
    for span in (("#ff0000", "█" * 30), ("#00ff00", "█" * 30), ("#3399ff", "█" * 30), ("#808080", "1")):
        if span not in summary.spans:
            problems.append(f"no colour span {span}: {summary.spans}")
    if any("после" in text or "пункт" in text for _, text in summary.spans):
        problems.append(f"a colour ran on past |R: {summary.spans}")
    for piece in ("1 замечание", "за «|c» нет восьми шестнадцатеричных цифр цвета"):
        if piece not in text:
            problems.append(f"the problem is not shown: {piece!r}")
    if [CONTROL_LABEL, CONTROL_TOOLTIP, CONTROL_BREAKS] not in summary.items:
        problems.append(f"control characters not drawn as the game draws them: "
                        f"{[i for i in summary.items if 'ctl' in i[0]]}")
    for label, tooltip, _ in summary.items:
        if any(c in label + tooltip for c in "\t\r\n\x07"):
            problems.append(f"a raw control character in {label!r}: {tooltip!r}")
    return problems


# An ability at three levels as maps write it, and one whose series are too
# short: the page shows each description's levels and learn tooltip together.
LEVELS_TABLE = [
    ["id", "text", "DMG"],
    ["storm", "Рывок Бури [|cffffcc00Уровень LVL|r]\nУрон: DMG", "75/150/250"],
    ["broken", "DMG", "1//3"],
    ["plain", "Щит на %d сек.", ""],
]
LEVELS_GROUPS = [
    ["строка 2 «storm»", [
        ["уровень 1", "Рывок Бури [Уровень 1]Урон: |cff00ff0075|r/150/250", 1],
        ["уровень 2", "Рывок Бури [Уровень 2]Урон: 75/|cff00ff00150|r/250", 1],
        ["уровень 3", "Рывок Бури [Уровень 3]Урон: 75/150/|cff00ff00250|r", 1],
        ["подсказка изучения", "Рывок Бури [Уровень 1]Рывок Бури [Уровень 2]Рывок Бури [Уровень 3]"
                               "Урон: 75Урон: 150Урон: 250", 5],
    ]],
    ["строка 4 «plain»", [["уровень 1", "Щит на %d сек.", 0], ["подсказка изучения", "Щит на %d сек.", 0]]],
]


def check_levels_dom(dom):
    """Every level of each description, and its learn tooltip, in one group under the row's label."""
    summary = TDomSummary()
    summary.feed(dom)
    shown = [[label, summary.items[first:end]] for label, first, end in summary.groups]
    # The series colour is markup inside the tooltip: its text holds no tag.
    expected = [[label, [[name, text.replace("|cff00ff00", "").replace("|r", ""), breaks]
                         for name, text, breaks in items]] for label, items in LEVELS_GROUPS]
    problems = []
    if shown != expected:
        problems.append(f"levels shown {shown}, expected {expected}")
    if not any(label.startswith("строка 3 «broken»") and "пустая часть" in tooltip
               for label, tooltip, _ in summary.items):
        problems.append("the row with an empty part is not shown failed")
    if ("#00ff00", "150") not in summary.spans:
        problems.append(f"the current level's part is not green: {summary.spans}")
    # The placeholder of the row without series, drawn as a chip at its level
    # and in its learn tooltip, each with the note beside it.
    chips = TChips()
    chips.feed(dom)
    if chips.chips != ["%d", "%d"]:
        problems.append(f"levels: chips {chips.chips}, expected ['%d', '%d']")
    if len(chips.notes) != 2:
        problems.append(f"levels: {len(chips.notes)} placeholder notes, expected 2")
    return problems


def check_pixels(ppm):
    problems = []
    width, height, rgb = read_ppm(ppm)
    dark = count_pixels(rgb, lambda r, g, b: r < 20 and g < 20 and b < 30)
    red = count_pixels(rgb, lambda r, g, b: r > 200 and g < 60 and b < 60)
    green = count_pixels(rgb, lambda r, g, b: g > 200 and r < 60 and b < 60)
    blue = count_pixels(rgb, lambda r, g, b: abs(r - 0x33) < 16 and abs(g - 0x99) < 16 and b > 235)
    amber = count_pixels(rgb, lambda r, g, b: abs(r - 0xF0) < 12 and abs(g - 0xB4) < 12 and abs(b - 0x29) < 12)
    mark = count_pixels(rgb, lambda r, g, b: abs(r - 0xC6) < 12 and abs(g - 0x28) < 12 and abs(b - 0x28) < 12)
    light = count_pixels(rgb, lambda r, g, b: r > 200 and g > 200 and b > 180)
    if dark < width * height // 20:
        problems.append(f"dark panels: {dark} pixels")
    for name, count in (("red text", red), ("green text", green), ("blue text from capital tags", blue),
                        ("over-limit mark", mark), ("problem mark", amber), ("light text", light)):
        if count < 300:
            problems.append(f"{name}: {count} pixels")
    return problems


# The game's placeholders: a field reference and a %d in chips of their own,
# and what only looks like one drawn as text.
PLACEHOLDER_LINE = "Броня |cffffcc00-<AHbb,DataA1>|r на %d сек.; 50% шанс, %%d, <b>, <AHb,DataA1>"
PLACEHOLDER_CHIPS = ["<AHbb,DataA1>", "%d"]
# Counted as typed: 63 ASCII characters and 14 Cyrillic letters of two bytes each.
PLACEHOLDER_BYTES = "91 байт"


class TChips(html.parser.HTMLParser):
    """The chips' texts, the byte counts and the notes of the page."""

    def __init__(self):
        super().__init__()
        self.chips = []
        self.bytes = []
        self.notes = []
        self._open = []  # the classes of the open elements

    def handle_starttag(self, tag, attrs):
        if tag == "br":
            return
        classes = (dict(attrs).get("class") or "").split()
        self._open.append(classes)
        if "ph" in classes and "phnote" not in (c for open_ in self._open[:-1] for c in open_):
            self.chips.append("")
        if "bytes" in classes:
            self.bytes.append("")
        if "phnote" in classes:
            self.notes.append("")

    def handle_endtag(self, tag):
        if self._open:
            self._open.pop()

    def handle_data(self, data):
        inside = [c for classes in self._open for c in classes]
        if "phnote" in inside:
            self.notes[-1] += data
        elif "ph" in inside:
            self.chips[-1] += data
        elif "bytes" in inside:
            self.bytes[-1] += data


def check_placeholders(cli, work, user_data):
    problems = []
    page = os.path.join(work, "placeholders.html")
    subprocess.run([cli, "--html", page, "-o", os.path.join(work, "placeholder.txt")],
                   input=PLACEHOLDER_LINE.encode(), check=False, timeout=60)
    chips = TChips()
    chips.feed(chromium(user_data, "--dump-dom", "file://" + page))
    if chips.chips != PLACEHOLDER_CHIPS:
        problems.append(f"chips {chips.chips}, expected {PLACEHOLDER_CHIPS}")
    if chips.bytes != [PLACEHOLDER_BYTES]:
        problems.append(f"byte count {chips.bytes}, expected {[PLACEHOLDER_BYTES]} (as typed)")
    if len(chips.notes) != 1 or "игра подставит число" not in chips.notes[0]:
        problems.append(f"the note that the game puts a number there: {chips.notes}")
    png = os.path.join(work, "placeholders.png")
    screenshot(user_data, page, png, 640, 300)
    ppm = os.path.join(work, "placeholders.ppm")
    subprocess.run(["convert", png, ppm], check=True)
    _, _, rgb = read_ppm(ppm)
    frame = count_pixels(rgb, lambda r, g, b: abs(r - 0xC9) < 14 and abs(g - 0xB7) < 14 and abs(b - 0x7A) < 14)
    if frame < 40:
        problems.append(f"the chips' frames are not drawn: {frame} pixels")
    return [f"placeholders: {p}" for p in problems]


class PreviewChecks(CliChecks):
    cli = None
    example = None
    screens = None

    def test_hostile_table(self):
        with tempfile.TemporaryDirectory() as work:
            user_data = os.path.join(work, "profile")
            table = os.path.join(work, "hostile.csv")
            with open(table, "w", encoding="utf-8", newline="") as f:
                f.write("".join(";".join(csv_cell(c) for c in row) + "\r\n" for row in TABLE))
            page = os.path.join(work, "hostile.html")
            subprocess.run([self.cli, "--table", table, "--key", "id", "--max-bytes", str(MAX_BYTES), "--html", page,
                            "-o", os.path.join(work, "out.csv")], check=False, timeout=60)
            self.expect_none("what the browser built", check_dom(chromium(user_data, "--dump-dom", "file://" + page)))
            png = os.path.join(self.screens, "hostile-preview.png")
            screenshot(user_data, page, png, 800, 1400)
            ppm = os.path.join(work, "shot.ppm")
            subprocess.run(["convert", png, ppm], check=True)
            self.expect_none("what the browser drew", check_pixels(ppm))

    def test_placeholders(self):
        with tempfile.TemporaryDirectory() as work:
            self.expect_none("the placeholders", check_placeholders(self.cli, work, os.path.join(work, "profile")))

    def test_levels_together(self):
        with tempfile.TemporaryDirectory() as work:
            user_data = os.path.join(work, "profile")
            levels_table = os.path.join(work, "levels.csv")
            with open(levels_table, "w", encoding="utf-8", newline="") as f:
                f.write("".join(";".join(csv_cell(c) for c in row) + "\r\n" for row in LEVELS_TABLE))
            levels_page = os.path.join(work, "levels.html")
            subprocess.run([self.cli, "--table", levels_table, "--key", "id", "-n", "--level-var", "LVL", "--learn",
                            "--series-colour", "ff00ff00", "--html", levels_page, "-o", os.path.join(work, "lv.csv")],
                           check=False, timeout=60)
            self.expect_none("levels", check_levels_dom(chromium(user_data, "--dump-dom", "file://" + levels_page)))
            screenshot(user_data, levels_page, os.path.join(self.screens, "levels-preview.png"), 800, 900)

    def test_map_strings(self):
        """A map's strings: each named by its number and comment, its real line breaks drawn as breaks,
        the one over the limit marked."""
        with tempfile.TemporaryDirectory() as work:
            table = os.path.join(work, "war3map.wts")
            with open(table, "w", encoding="utf-8", newline="") as f:
                f.write(MAP_STRINGS)
            page = os.path.join(work, "strings.html")
            subprocess.run([self.cli, "--wts", table, "--max-bytes", "60", "--html", page,
                            "-o", os.path.join(work, "out.wts")], check=False, timeout=60)
            dom = chromium(os.path.join(work, "profile"), "--dump-dom", "file://" + page)
            summary = TDomSummary()
            summary.feed(dom)
            self.assertEqual([(label, breaks) for label, _, breaks in summary.items],
                             [("STRING 7 «Abilities: A001 (Огонь), Tip (Tooltip - …»", 0),
                              ("STRING 8 «Abilities: A001 (Огонь), Ubertip (Toolti…»", 2)])
            self.assertEqual(summary.items[1][1], "Огненный шар.Урон: 90.Перезарядка: 8 сек.")
            self.assertEqual(dom.count('class="item over"'), 1)
            screenshot(os.path.join(work, "profile"), page, os.path.join(self.screens, "strings-preview.png"),
                       640, 400)

    def test_example_screenshot(self):
        with tempfile.TemporaryDirectory() as work:
            example_page = os.path.join(work, "example.html")
            subprocess.run([self.cli, "--table", self.example, "--key", "id", "-n", "-x", "--max-bytes", "180",
                            "--html", example_page, "-o", os.path.join(work, "example.csv")], check=False, timeout=60)
            screenshot(os.path.join(work, "profile"), example_page, os.path.join(self.screens, "cli-preview.png"),
                       640, 560)
        print(f"screenshots in {self.screens}")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    screens = sys.argv[3]
    os.makedirs(screens, exist_ok=True)
    return run_checks(PreviewChecks, cli=os.path.abspath(sys.argv[1]), example=os.path.abspath(sys.argv[2]),
                      screens=screens)


if __name__ == "__main__":
    sys.exit(main())
