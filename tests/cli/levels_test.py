#!/usr/bin/env python3
"""lorvane-cli with ability levels, from outside: values written as series
("75/150/250") give one result per level, the learn tooltip lists every level,
and a table gives a row per level and one for the learn tooltip, with the level
in a column of its own. The same cases run the native program and the Windows
one under Wine.

usage: levels_test.py LORVANE_CLI [EMULATOR]
"""

import csv
import io
import os
import sys
import tempfile

from cli_program import CliChecks, program_from_arguments, run_checks
from cli_run_test import check_case, run

WAVE = "Волна энергии сносит врагов.\n\n|cffffcc00Уровень LVL|r - DMG ед. урона.\n"
WAVE_LEVEL = "Волна энергии сносит врагов.|n|n|cffffcc00Уровень {}|r - {} ед. урона.\n"
WAVE_LEARN = ("Волна энергии сносит врагов.|n|n|cffffcc00Уровень 1|r - 75 ед. урона.|n|cffffcc00Уровень 2|r - "
              "150 ед. урона.|n|cffffcc00Уровень 3|r - 250 ед. урона.\n")
EMPTY_PART = "Впишите значение или уберите лишний разделитель."
ONE_COUNT = "У всех серий одного описания должно быть одно число уровней."

# name, arguments, files, standard input, status, exact standard output,
# standard error (whole, or pieces it must hold)
SINGLE_CASES = [
    ("series and single values", ["--levels", "-v", "DMG=75/150/250", "-v", "R=300"], {},
     "DMG в радиусе R".encode(), 0, "75 в радиусе 300\n150 в радиусе 300\n250 в радиусе 300\n", ""),
    ("without --levels a series is plain text", ["-v", "DMG=75/150/250"], {}, b"DMG", 0, "75/150/250\n", ""),
    ("a backslash as the separator; the slash is then text",
     ["--level-sep", "\\", "-v", "DMG=10\\15\\20\\25", "-v", "X=a/b"], {}, "Урон: DMG X".encode(), 0,
     "Урон: 10 a/b\nУрон: 15 a/b\nУрон: 20 a/b\nУрон: 25 a/b\n", ""),
    ("an empty part: nothing is written", ["--levels", "-v", "DMG=75//250", "d.txt"], {"d.txt": "DMG"}, b"", 1, "",
     "lorvane-cli: В серии уровней пустая часть: «DMG» = «75//250», часть 2 из 3. " + EMPTY_PART + "\n"),
    ("series of -v and --vars that differ", ["--levels", "-v", "DMG=75/150/250", "--vars", "v.txt", "d.txt"],
     {"v.txt": "MANA=90/110\n", "d.txt": "DMG MANA"}, b"", 1, "",
     "lorvane-cli: Серии уровней разной длины: «DMG» — 3 уровня, «MANA» — 2 уровня. " + ONE_COUNT + "\n"),
    ("one level", ["--levels", "--level-var", "LVL", "-v", "DMG=75", "--learn"], {}, "Уровень LVL: DMG".encode(), 0,
     "Уровень 1: 75\nУровень 1: 75\n", ""),
    ("the level's name, applied before every other entry", ["--level-var", "LVL", "-v", "X=LVL", "-v", "D=1/2"], {},
     "Рывок Бури [|cffffcc00Уровень LVL|r] X D".encode(), 0,
     "Рывок Бури [|cffffcc00Уровень 1|r] LVL 1\nРывок Бури [|cffffcc00Уровень 2|r] LVL 2\n", ""),
    ("the series colour", ["--series-colour", "ff00ff00", "-v", "DMG=120/180/210/240", "-v", "N=Шар"], {},
     "N. Урон: DMG".encode(), 0,
     "Шар. Урон: |cff00ff00120|r/180/210/240\nШар. Урон: 120/|cff00ff00180|r/210/240\n"
     "Шар. Урон: 120/180/|cff00ff00210|r/240\nШар. Урон: 120/180/210/|cff00ff00240|r\n", ""),
    ("learn with an empty line, -n", ["-n", "--level-var", "LVL", "-v", "DMG=75/150/250", "--learn"], {},
     WAVE.encode(), 0,
     WAVE_LEVEL.format(1, 75) + WAVE_LEVEL.format(2, 150) + WAVE_LEVEL.format(3, 250) + WAVE_LEARN, ""),
    ("learn: a line holding two series, without -n", ["--learn", "-v", "DMG=75/150", "-v", "R=300/400"], {},
     "Волна.\nDMG в радиусе R".encode(), 0,
     "Волна.75 в радиусе 300\nВолна.150 в радиусе 400\nВолна.75 в радиусе 300|n150 в радиусе 400\n", ""),
    ("learn, uncoloured, beside coloured levels",
     ["--learn", "--series-colour", "ffffcc00", "-n", "-v", "DMG=1/2"], {}, "Урон DMG".encode(), 0,
     "Урон |cffffcc001|r/2\nУрон 1/|cffffcc002|r\nУрон 1|nУрон 2\n", ""),
    ("-x swaps every level and the learn tooltip", ["-x", "-n", "--learn", "--level-var", "LVL", "-v", "DMG=1/2"],
     {}, "Сила LVL\nМана DMG".encode(), 0, "Cилa 1|nMaнa 1\nCилa 2|nMaнa 2\nCилa 1|nCилa 2|nMaнa 1|nMaнa 2\n", ""),
    ("the check names the level", ["--levels", "-v", "C=|cff00/|cff00ff00x"], {}, b"C", 0,
     "|cff00\n|cff00ff00x\n", ["lorvane-cli: уровень 1: символ 1: за «|c» нет восьми шестнадцатеричных цифр"]),
    ("--max-bytes and --stats name the level", ["--learn", "-v", "DMG=1/22", "--max-bytes", "2", "--stats"], {},
     b"DMG", 3, "1\n22\n1|n22\n",
     ["lorvane-cli: подсказка изучения: результат 5 байт, больше предела 2 (--max-bytes).",
      "  уровень 2: 2 байта, 2 символа", "Строк с результатом: 3"]),
    ("a colour that is no colour", ["--series-colour", "ff00ff0"], {}, b"x", 2, "",
     ["lorvane-cli: --series-colour ждёт цвет AARRGGBB из восьми шестнадцатеричных цифр (ff00ff00), а не «ff00ff0»."]),
    ("an empty separator", ["--level-sep", ""], {}, b"x", 2, "",
     ["lorvane-cli: --level-sep ждёт разделитель, а не пустую строку."]),
    ("--level-column without --levels", ["--table", "t.csv", "--level-column", "lv"], {"t.csv": "text\nx\n"}, b"", 2,
     "", ["lorvane-cli: --level-column задаётся только вместе с --levels."]),
    ("--learn-column for one description", ["--learn-column", "x"], {}, b"x", 2, "",
     ["lorvane-cli: --learn-column и --level-column задаются только вместе с --table."]),
]

DAMAGE_TEXT = '"Урон $урон\r\nКД $кд"'
DAMAGE_TABLE = ("id;text;$урон\r\n"
                f"k1;{DAMAGE_TEXT};150/200\r\n"
                "bad;x;1/\r\n"
                f"k2;{DAMAGE_TEXT};\r\n")
DAMAGE_OUT = ("id;text;$урон;level;result;bytes\r\n"
              f"k1;{DAMAGE_TEXT};150/200;1;Урон 150|nКД 8;20\r\n"
              f"k1;{DAMAGE_TEXT};150/200;2;Урон 200|nКД 6;20\r\n"
              f"k1;{DAMAGE_TEXT};150/200;learn;Урон 150|nУрон 200|nКД 8|nКД 6;42\r\n"
              "bad;x;1/;;;\r\n"
              f"k2;{DAMAGE_TEXT};;1;Урон 0|nКД 8;18\r\n"
              f"k2;{DAMAGE_TEXT};;2;Урон 0|nКД 6;18\r\n"
              f"k2;{DAMAGE_TEXT};;learn;Урон 0|nУрон 0|nКД 8|nКД 6;38\r\n")

TABLE_CASES = [
    ("a row per level and the learn row; a failed row between good ones; row cells over -v defaults",
     ["--table", "t.csv", "--key", "id", "-n", "--learn", "-v", "$урон=0/0", "-v", "$кд=8/6"],
     {"t.csv": DAMAGE_TABLE}, b"", 1, DAMAGE_OUT,
     "lorvane-cli: строка 3 «bad»: В серии уровней пустая часть: «$урон» = «1/», часть 2 из 2. " + EMPTY_PART + "\n"),
    ("the level column renamed, the learn text from its own column, a row with no series",
     ["--table", "t.csv", "--level-var", "LVL", "--level-column", "уровень", "--learn-column", "learn", "-v", "N=1/2"],
     {"t.csv": "text,learn,N\nЩит LVL,Щит LVL,\nШар N,,3\n"}, b"", 0,
     "text,learn,N,уровень,result,bytes\n"
     "Щит LVL,Щит LVL,,1,Щит 1,8\nЩит LVL,Щит LVL,,2,Щит 2,8\nЩит LVL,Щит LVL,,learn,Щит 1|nЩит 2,18\n"
     "Шар N,,3,1,Шар 3,8\nШар N,,3,learn,,0\n", ""),
    ("a column used in the learn text alone is no unused column", ["--table", "t.csv", "--learn-column", "learn"],
     {"t.csv": "text,learn,CD\nx,CD сек.,8/6\n"}, b"", 0,
     "text,learn,CD,level,result,bytes\nx,CD сек.,8/6,1,x,1\nx,CD сек.,8/6,2,x,1\nx,CD сек.,8/6,learn,8 сек.|n6 сек.,20\n",
     ""),
    ("a table's problems and limits name the row and the level",
     ["--table", "t.csv", "--key", "id", "--levels", "--max-bytes", "3"], {"t.csv": "id,text,C\nk,C,ab/|cff00\n"},
     b"", 3, "id,text,C,level,result,bytes\nk,C,ab/|cff00,1,ab,2\nk,C,ab/|cff00,2,|cff00,6\n",
     ["lorvane-cli: строка 2 «k», уровень 2: символ 1: за «|c» нет восьми",
      "lorvane-cli: строка 2 «k», уровень 2: результат 6 байт, больше предела 3 (--max-bytes)."]),
    ("the check names the level's name by its option",
     ["--table", "t.csv", "--level-var", "$L"], {"t.csv": "text,$L2\n$L2,5/7\n"}, b"", 0,
     "text,$L2,level,result,bytes\n$L2,5/7,1,12,2\n$L2,5/7,2,22,2\n",
     ["переменная «$L» (--level-var) применяется раньше переменной «$L2» (столбец 2) и режет её имя"]),
    ("a level column named like a column of the table", ["--table", "t.csv", "--levels"],
     {"t.csv": "text;level\nx;1\n"}, b"", 2, "",
     ["lorvane-cli: столбец «level» уже есть в таблице: столбцу уровня нужно другое имя (--level-column)."]),
    ("a level column named like the output's own", ["--table", "t.csv", "--level-column", "result", "--levels"],
     {"t.csv": "text\nx\n"}, b"", 2, "",
     ["lorvane-cli: столбец «result» программа добавляет сама: столбцу уровня нужно другое имя (--level-column)."]),
    ("a learn column the table lacks", ["--table", "t.csv", "--learn-column", "изучение"], {"t.csv": "text\nx\n"},
     b"", 1, "", ["lorvane-cli: В таблице нет столбца «изучение» из --learn-column."]),
]


def check_preview_of_one(program):
    """--html with levels: one group holding every level and the learn tooltip."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "d.txt"), "w", encoding="utf-8") as f:
            f.write("DMG")
        done = run(program + ["--learn", "-v", "DMG=7/8", "--html", "p.html", "d.txt"], folder)
        if done.returncode != 0:
            return [f"preview of one description: status {done.returncode}"]
        with open(os.path.join(folder, "p.html"), encoding="utf-8") as f:
            page = f.read()
    expected = ['<div class="levels">', ">уровень 1<", ">уровень 2<", ">подсказка изучения<", "7<br>8"]
    return [f"preview of one description lacks {piece!r}" for piece in expected if piece not in page]


CUT = ("переменная «DMG» ({0} {1}) применяется раньше переменной «DMG2» ({0} {2}) и режет её имя: «DMG2» в тексте "
       "становится «{3}», и «DMG2» уже не подставится. Поставьте «DMG2» раньше «DMG» или переименуйте одну из них.")
BROKEN_TAG = "нет восьми шестнадцатеричных цифр цвета"
# A misordered pair of columns in two rows, at both levels, and a good row
# between them: one line on standard error, and a --problems row for each
# level of each row.
JOIN_TABLE = "id;text;DMG;DMG2\nfire;Урон DMG2, затем DMG;75/150;10/20\ncalm;Тихо;1/2;3/4\nice;Лёд DMG2 DMG;5/6;1/2\n"
JOIN_ERR = ("lorvane-cli: 2 строки (строка 2 «fire», уровни 1 и 2; строка 4 «ice», уровни 1 и 2): "
            + CUT.format("столбец", 3, 4, "752") + "\n")
JOIN_ROWS = [
    ["row", "keys", "level", "kind", "message"],
    ["2", "fire", "1", "cut-name", CUT.format("столбец", 3, 4, "752")],
    ["2", "fire", "2", "cut-name", CUT.format("столбец", 3, 4, "1502")],
    ["4", "ice", "1", "cut-name", CUT.format("столбец", 3, 4, "52")],
    ["4", "ice", "2", "cut-name", CUT.format("столбец", 3, 4, "62")],
]
# One description: the cut said once for its three levels; a broken tag in
# every result, the learn tooltip's among them, said for each with its level.
ONE_TEXT = "Урон DMG2 и DMG\n|cffffcc0x|r\n"
ONE_ARGS = ["-v", "DMG=1/2/3", "-v", "DMG2=4/5/6", "--learn"]
ONE_CUT_ERR = "lorvane-cli: уровни 1, 2 и 3: " + CUT.format("аргумент", 2, 4, "12") + "\n"
ONE_KINDS = [["1", "cut-name"], ["1", "colour-tag"], ["2", "cut-name"], ["2", "colour-tag"],
             ["3", "cut-name"], ["3", "colour-tag"], ["learn", "colour-tag"]]


def read_problems(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(io.StringIO(f.read()), delimiter=";"))


def check_problems_with_levels(program):
    """Levels' problems go through the one report per mistake and fill the --problems table's level column."""
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "t.csv"), "w", encoding="utf-8", newline="") as f:
            f.write(JOIN_TABLE)
        done = run(program + ["--table", "t.csv", "--key", "id", "--levels", "--problems", "p.csv", "-o", "o.csv"],
                   folder)
        err = done.stderr.decode("utf-8", "replace")
        if done.returncode != 0:
            problems.append(f"table: status {done.returncode}, expected 0")
        if err != JOIN_ERR:
            problems.append(f"table: standard error {err!r}, expected {JOIN_ERR!r}")
        rows = read_problems(folder, "p.csv")
        if rows != JOIN_ROWS:
            problems.append(f"table: --problems rows {rows}, expected {JOIN_ROWS}")

        with open(os.path.join(folder, "d.txt"), "w", encoding="utf-8") as f:
            f.write(ONE_TEXT)
        done = run(program + ONE_ARGS + ["--problems", "sp.csv", "-o", "out.txt", "d.txt"], folder)
        err = done.stderr.decode("utf-8", "replace")
        if done.returncode != 0:
            problems.append(f"one description: status {done.returncode}, expected 0")
        lines = err.splitlines(keepends=True)
        if not lines or lines[0] != ONE_CUT_ERR:
            problems.append(f"one description: first line {lines[:1]!r}, expected {ONE_CUT_ERR!r}")
        tags = [line for line in lines if BROKEN_TAG in line]
        named = [line.split(": ")[1] for line in tags]
        if named != ["уровень 1", "уровень 2", "уровень 3", "подсказка изучения"]:
            problems.append(f"one description: broken tags said for {named}")
        if len(lines) != 5:
            problems.append(f"one description: {len(lines)} lines on standard error, expected 5")
        rows = read_problems(folder, "sp.csv")
        if not rows or rows[0] != ["row", "keys", "level", "kind", "message"]:
            problems.append(f"one description: --problems header {rows[:1]}")
        if [row[2:4] for row in rows[1:]] != ONE_KINDS or any(row[:2] != ["", ""] for row in rows[1:]):
            problems.append(f"one description: --problems rows {rows[1:]}, expected levels and kinds {ONE_KINDS}")
    return [f"problems with levels, {p}" for p in problems]


class LevelsChecks(CliChecks):
    program = None

    def test_cases(self):
        for case in SINGLE_CASES + TABLE_CASES:
            self.expect_none(case[0], check_case(self.program, case))

    def test_preview_of_one(self):
        self.expect_none("preview of one description", check_preview_of_one(self.program))

    def test_problems_with_levels(self):
        self.expect_none("problems with levels", check_problems_with_levels(self.program))


def main():
    program, _ = program_from_arguments(__doc__)
    return run_checks(LevelsChecks, program=program)


if __name__ == "__main__":
    sys.exit(main())
