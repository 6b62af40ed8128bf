#!/usr/bin/env python3
"""The check's report from outside: one mistake over many rows written once on
standard error, with its number of rows and the first few, and every problem
of every row in the --problems table, in the output's separator and encoding.
The same cases run the native program and the Windows one under Wine.

usage: problem_report_test.py LORVANE_CLI [EMULATOR]
"""

import csv
import io
import os
import subprocess
import sys
import tempfile

from cli_program import CliChecks, program_from_arguments, run_checks

NBSP = "\u00a0"
CUT = ("переменная «DMG» (аргумент {}) применяется раньше переменной «DMG2» (аргумент {}) и режет её имя: «DMG2» "
       "в тексте становится «{}», и «DMG2» уже не подставится. Поставьте «DMG2» раньше «DMG» или переименуйте одну "
       "из них.")
BROKEN_TAG = ("символ 1: за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: "
              "«|cff00Огонь». Допишите цвет полностью, например «|cffff0000», или уберите «|c».")
UNUSED = ("переменная «DMGG» (аргумент {}) ничего не заменила ни в одной строке: к её очереди такого имени в текстах "
          "нет. Проверьте, нет ли опечатки в имени, или уберите переменную.")


def run(program, args, folder, stdin=b""):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(program + args, cwd=folder, input=stdin, capture_output=True, env=env, timeout=300)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data.encode() if isinstance(data, str) else data)


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def check_thousand_rows(program):
    """One misordered pair of entries over a thousand rows: one line on
    standard error, a thousand rows in --problems, --strict still status 4."""
    problems = []
    rows = ["id;text"] + [f"k{i};Урон DMG2" for i in range(1000)]
    with tempfile.TemporaryDirectory() as folder:
        write(folder, "t.csv", "\n".join(rows) + "\n")
        done = run(program, ["--table", "t.csv", "--key", "id", "-v", "DMG=75", "-v", "DMG2=150", "--strict",
                             "--problems", "p.csv", "-o", "out.csv", "--stats"], folder)
        err = done.stderr.decode("utf-8", "replace")
        expected = (f"lorvane-cli: 1{NBSP}000 строк (строка 2 «k0», строка 3 «k1», строка 4 «k2» и ещё 997): "
                    + CUT.format(6, 8, "752") + "\n")
        if done.returncode != 4:
            problems.append(f"status {done.returncode}, expected 4 (--strict counts every row)")
        if not err.startswith(expected):
            problems.append(f"standard error {err[:600]!r}, expected it to start with {expected!r}")
        if f"Проверка: 1{NBSP}000 замечаний" not in err:
            problems.append("--stats does not count the problem in each of the thousand rows")
        if len([line for line in err.splitlines() if line.startswith("lorvane-cli: ")]) != 1:
            problems.append(f"more than one message: {err[:2000]!r}")
        table = read(folder, "p.csv").decode()
        lines = table.split("\n")
        if lines[0] != "row;keys;kind;message":
            problems.append(f"the header is {lines[0]!r}")
        if len(lines) != 1002 or lines[-1] != "":
            problems.append(f"{len(lines) - 2} rows in --problems, expected 1000")
        for i in (0, 1, 999):
            want = f'{i + 2};k{i};cut-name;{CUT.format(6, 8, "752")}'
            if lines[1 + i] != want:
                problems.append(f"row {i + 1} of --problems is {lines[1 + i]!r}, expected {want!r}")
    return [f"a thousand rows: {p}" for p in problems]


def check_mixed_table(program):
    """Problems of a row's own text stay at their rows; one mistake in two
    rows is one message; the table's own problems come last, and in
    --problems with an empty row. Keys are joined, cells quoted as the
    output quotes them."""
    problems = []
    table = ("id,part,text\n"
             "a,1,|cff00Огонь\n"
             'b,"2,5",DMG2 "x"\n'
             "c,3,ok\n"
             "d,4,DMG2\n")
    with tempfile.TemporaryDirectory() as folder:
        write(folder, "t.csv", table)
        done = run(program, ["--table", "t.csv", "--key", "id", "--key", "part", "-v", "DMG=7", "-v", "DMG2=8",
                             "-v", "DMGG=1", "--problems", "p.csv", "-o", "out.csv"], folder)
        err = done.stderr.decode("utf-8", "replace")
        expected = ("lorvane-cli: строка 2 «a» «1»: " + BROKEN_TAG + "\n"
                    "lorvane-cli: 2 строки (строка 3 «b» «2,5», строка 5 «d» «4»): " + CUT.format(8, 10, "72") + "\n"
                    "lorvane-cli: " + UNUSED.format(12) + "\n")
        if done.returncode != 0 or err != expected:
            problems.append(f"status {done.returncode}, standard error {err!r}, expected {expected!r}")
        got = list(csv.reader(io.StringIO(read(folder, "p.csv").decode(), newline="")))
        want = [["row", "keys", "kind", "message"],
                ["2", "a / 1", "colour-tag", BROKEN_TAG],
                ["3", "b / 2,5", "cut-name", CUT.format(8, 10, "72")],
                ["5", "d / 4", "cut-name", CUT.format(8, 10, "72")],
                ["", "", "unused-entry", UNUSED.format(12)]]
        if got != want:
            problems.append(f"--problems reads back as {got!r}, expected {want!r}")
    return [f"mixed table: {p}" for p in problems]


def check_encodings(program):
    """The --problems table takes the output's separator, row ending and
    encoding: a Windows-1251 table with ";" and CR LF gives UTF-8 with a
    mark; asked for, Windows-1251 or UTF-16."""
    problems = []
    table = "id;text\r\nщит;|c\r\n"
    broken = ("символ 1: за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: "
              "«|c». Допишите цвет полностью, например «|cffff0000», или уберите «|c».")
    body = "row;keys;kind;message\r\n2;щит;colour-tag;" + broken + "\r\n"
    cases = [
        ("Windows-1251 in", [], "\ufeff" + body, "utf-8"),
        ("Windows-1251 asked for", ["--output-encoding", "cp1251"], body, "cp1251"),
        ("UTF-16 asked for", ["--output-encoding", "utf-16"], "\ufeff" + body, "utf-16-le"),
    ]
    for name, options, expected, encoding in cases:
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "t.csv", table.encode("cp1251"))
            done = run(program, ["--table", "t.csv", "--key", "id", "--encoding", "cp1251", "--problems", "p.csv",
                                 "-o", "out.csv"] + options, folder)
            got = read(folder, "p.csv")
            if done.returncode != 0 or got != expected.encode(encoding):
                problems.append(f"{name}: status {done.returncode}, {got!r}, expected {expected.encode(encoding)!r}")
    return [f"encodings: {p}" for p in problems]


def check_single(program):
    """One description: the problems with an empty row and keys; none is a
    header alone; the file replaced only by a finished run."""
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        done = run(program, ["-v", "DMG=75", "-v", "DMG2=150", "--problems", "p.csv"], folder, "Урон: DMG2".encode())
        want = "row;keys;kind;message\n;;cut-name;" + CUT.format(2, 4, "752") + "\n"
        got = read(folder, "p.csv").decode()
        if done.returncode != 0 or done.stdout != "Урон: 752\n".encode() or got != want:
            problems.append(f"status {done.returncode}, output {done.stdout!r}, --problems {got!r}, expected {want!r}")
        done = run(program, ["--problems", "p.csv"], folder, b"fine")
        got = read(folder, "p.csv").decode()
        if done.returncode != 0 or got != "row;keys;kind;message\n":
            problems.append(f"no problems: status {done.returncode}, --problems {got!r}")
        write(folder, "p.csv", "old")
        done = run(program, ["--problems", "p.csv", "missing.txt"], folder)
        if done.returncode != 1 or read(folder, "p.csv") != b"old":
            problems.append(f"a failed run: status {done.returncode}, --problems {read(folder, 'p.csv')!r}")
        if sorted(os.listdir(folder)) != ["p.csv"]:
            problems.append(f"files left behind: {sorted(os.listdir(folder))}")
    return [f"one description: {p}" for p in problems]


# Command lines refused before anything is read: status 2 and the message.
REFUSED = [
    (["--problems", "p.csv", "--no-check"], "lorvane-cli: --problems и --no-check вместе не задаются.\n"),
    (["--problems", "-"],
     "lorvane-cli: стандартный вывод и стандартный вывод — один и тот же файл: вывод и таблица замечаний заменили бы "
     "друг друга.\n"),
    (["--problems", "p.csv", "--html", "p.csv", "-o", "o.txt"],
     "lorvane-cli: «p.csv» (--html) и «p.csv» (--problems) — один и тот же файл: страница предпросмотра и таблица "
     "замечаний заменили бы друг друга.\n"),
    (["--problems", "d.txt", "-o", "o.txt", "d.txt"],
     "lorvane-cli: «d.txt» (--problems) и «d.txt» (файл описания) — один и тот же файл: таблица замечаний заменила "
     "бы входной файл.\n"),
    (["--problems", ""], "lorvane-cli: --problems ждёт имя файла, а не пустую строку.\n"),
]


def check_refused(program):
    problems = []
    for args, message in REFUSED:
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "d.txt", "x")
            done = run(program, args, folder, b"x")
            err = done.stderr.decode("utf-8", "replace")
            if done.returncode != 2 or not err.startswith(message):
                problems.append(f"{args}: status {done.returncode}, standard error {err!r}, expected {message!r}")
            if read(folder, "d.txt") != b"x":
                problems.append(f"{args}: the description was changed")
    return [f"refused: {p}" for p in problems]


class ProblemReportChecks(CliChecks):
    program = None

    def test_thousand_rows(self):
        self.expect_none("a thousand rows", check_thousand_rows(self.program))

    def test_mixed_table(self):
        self.expect_none("a mixed table", check_mixed_table(self.program))

    def test_encodings(self):
        self.expect_none("encodings", check_encodings(self.program))

    def test_single(self):
        self.expect_none("one description", check_single(self.program))

    def test_refused(self):
        self.expect_none("refused", check_refused(self.program))


def main():
    program, _ = program_from_arguments(__doc__)
    return run_checks(ProblemReportChecks, program=program)


if __name__ == "__main__":
    sys.exit(main())
