#!/usr/bin/env python3
"""lorvane-cli from outside, as a shell or a script runs it: exit statuses,
what goes to standard output and error, output files replaced only by a
finished run, standard input, Cyrillic arguments and file names, output
redirected to a file and output to a terminal. The same cases run the native program and the Windows
one under Wine.

usage: cli_run_test.py LORVANE_CLI [EMULATOR]
"""

import os
import pty
import subprocess
import sys
import tempfile

from cli_program import program_from_arguments

USAGE_LINE = "Использование: lorvane-cli [параметры] [ФАЙЛ]"
NOT_UTF8 = "текст не в кодировке UTF-8. Если файл сохранён в Windows-1251, укажите --encoding cp1251."

TABLE = (
    "id;text;$урон;$время\r\n"
    'fb1;"|cffff0000Огонь|r: $урон\r\nКД $время";100;8\r\n'
    'fb2;"Шар ""$урон""";250;\r\n'
)
TABLE_OUT = (
    "id;text;$урон;$время;result;bytes\r\n"
    'fb1;"|cffff0000Огонь|r: $урон\r\nКД $время";100;8;|cffff0000Oгoнь|r: 100|nKД 8;32\r\n'
    'fb2;"Шар ""$урон""";250;;"Шap ""250""";10\r\n'
)

# name, arguments, files to lay out first, standard input,
# expected status, exact standard output (None: not checked), pieces of standard error
CASES = [
    ("help", ["--help"], {}, b"", 0, None, []),
    ("one line from a file", ["-n", "-x", "-v", "$урон=сто", "d.txt"],
     {"d.txt": "Огонь: $урон\r\nвсем"}, b"", 0, "Oгoнь: cтo|nвceм\n", []),
    ("standard input, entries in command-line order", ["-v", "a=b", "--var=b=c", "--vars", "v.txt"],
     {"v.txt": "c=d\n"}, "a".encode(), 0, "d\n", []),
    ("stdin named '-'", ["-"], {}, "\ufeffЩит\n".encode(), 0, "Щит\n", []),
    ("stats", ["--stats", "d.txt"], {"d.txt": "Сок"}, b"", 0, "Сок\n",
     ["Результат: 3 символа, 6 байт UTF-8", "Замена похожих букв (-x) сэкономила бы 2 байта"]),
    ("over the limit", ["--max-bytes", "5", "d.txt"], {"d.txt": "Щит"}, b"", 3, "Щит\n",
     ["lorvane-cli: результат 6 байт, больше предела 5 (--max-bytes)"]),
    ("refused entries, each with its place", ["-v", "hp", "--vars", "v.txt", "d.txt"],
     {"v.txt": "a=1\n=2\n", "d.txt": "x"}, b"", 1, "",
     ["lorvane-cli: аргумент 2 «hp»: Значение переменной не может быть пустым!",
      "lorvane-cli: «v.txt», строка 2: Имя переменной не может быть пустым!"]),
    ("growth limit", ["d.txt"] + ["-v", "a=aa"] * 25, {"d.txt": "a"}, b"", 1, "",
     ["lorvane-cli: Описание получается слишком длинным!"]),
    ("missing file", ["нет.txt"], {}, b"", 1, "",
     ["lorvane-cli: Не удалось открыть «нет.txt»: нет такого файла или папки."]),
    ("not UTF-8", ["d.txt"], {"d.txt": b"\xcf\xf0\xe8"}, b"", 1, "",
     ["lorvane-cli: «d.txt», строка 1, символ 1: " + NOT_UTF8]),
    ("Windows-1251 declared", ["--encoding", "cp1251", "d.txt"], {"d.txt": b"\xcf\xf0\xe8"}, b"", 0, "При\n", []),
    ("unknown option", ["--frobnicate"], {}, b"", 2, "",
     ["lorvane-cli: неизвестный параметр «--frobnicate».", USAGE_LINE]),
    ("two files", ["a", "b"], {}, b"", 2, "", ["лишний аргумент «b»", USAGE_LINE]),
    ("table with a Cyrillic name", ["--table", "способности.csv", "-n", "-x", "--key", "id"],
     {"способности.csv": TABLE}, b"", 0, TABLE_OUT, []),
    ("failing row: reported with row and key, the rest go on",
     ["--table", "t.csv", "--key", "id", "--stats"], {"t.csv": "id,text,,x\nk1,a,1,2\nk2,b,,3\n"}, b"", 1,
     "id,text,,x,result,bytes\nk1,a,1,2,,\nk2,b,,3,b,1\n",
     ["lorvane-cli: строка 2 «k1»: столбец 3: Имя переменной не может быть пустым!",
      "Строк с результатом: 1, с ошибкой: 1", "строка 3 «k2»: 1 байт, 1 символ"]),
    ("table rows over the limit", ["--table", "t.csv", "--key", "id", "--max-bytes", "2"],
     {"t.csv": "id,text\na,xx\nb,xxx\nc,xxxx\n"}, b"", 3, "id,text,result,bytes\na,xx,xx,2\nb,xxx,xxx,3\nc,xxxx,xxxx,4\n",
     ["lorvane-cli: строка 3 «b»: результат 3 байта, больше предела 2 (--max-bytes)",
      "lorvane-cli: строка 4 «c»: результат 4 байта, больше предела 2 (--max-bytes)"]),
    ("table without its text column", ["--table", "t.csv"], {"t.csv": "id;описание\n1;x\n"}, b"", 1, "",
     ["lorvane-cli: В таблице нет столбца «text» с описаниями (другой укажите через --text-column). "
      "Столбцы таблицы: «id», «описание»."]),
    ("broken header: one shape for the place", ["--table", "t.csv"], {"t.csv": b"id;te\xffxt\n"}, b"", 1, "",
     ["lorvane-cli: строка 1, столбец 2, символ 3: " + NOT_UTF8]),
    ("broken cell: one shape for the place", ["--table", "t.csv"], {"t.csv": b"id;text\n1;\xcf\n"}, b"", 1,
     "id;text;result;bytes\n", ["lorvane-cli: строка 2, столбец 2 «text», символ 1: " + NOT_UTF8]),
    ("an empty output name", ["-o", "", "d.txt"], {"d.txt": "x"}, b"", 2, "",
     ["lorvane-cli: --output ждёт имя файла, а не пустую строку.", USAGE_LINE]),
    ("table from standard input", ["--table", "-", "--text-column", "описание"], {},
     "описание\tзначение\nзначение\tдесять\n".encode(), 0,
     "описание\tзначение\tresult\tbytes\nзначение\tдесять\tдесять\t12\n", []),
]


def lay_out(folder, files):
    for name, content in files.items():
        data = content.encode("utf-8") if isinstance(content, str) else content
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


def run(command, folder, stdin=b""):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(command, cwd=folder, input=stdin, capture_output=True, env=env, timeout=120)


def check_case(program, case):
    name, args, files, stdin, status, stdout, stderr_pieces = case
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        lay_out(folder, files)
        done = run(program + args, folder, stdin)
        out = done.stdout.decode("utf-8", "replace")
        err = done.stderr.decode("utf-8", "replace")
        if done.returncode != status:
            problems.append(f"status {done.returncode}, expected {status}")
        if stdout is not None and out != stdout:
            problems.append(f"standard output {out!r}, expected {stdout!r}")
        for piece in stderr_pieces:
            if piece not in err:
                problems.append(f"standard error lacks {piece!r}")
        # Every message is a sentence: a full stop, or the window's own "!".
        for line in err.splitlines():
            if line.startswith("lorvane-cli: ") and not line.endswith((".", "!")):
                problems.append(f"a message without its full stop: {line!r}")
        if problems:
            problems.append(f"standard error was {err!r}")
    return [f"{name}: {p}" for p in problems]


def check_output_file(program):
    """-o replaces the target only when the run finished, and leaves no temporary file."""
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        lay_out(folder, {"t.csv": "text\nЩит\n", "bad.csv": "text\nЩит\n".encode() + b"\xff\n",
                         "итог.csv": "old"})
        done = run(program + ["--table", "bad.csv", "-o", "итог.csv"], folder)
        with open(os.path.join(folder, "итог.csv"), "rb") as f:
            if done.returncode != 1 or f.read() != b"old":
                problems.append("a failed run changed the output file")
        done = run(program + ["--table", "t.csv", "-o", "итог.csv"], folder)
        with open(os.path.join(folder, "итог.csv"), "rb") as f:
            if done.returncode != 0 or f.read() != "text;result;bytes\nЩит;Щит;6\n".encode():
                problems.append("a finished run did not replace the output file")
        left = sorted(set(os.listdir(folder)) - {"t.csv", "bad.csv", "итог.csv"})
        if left:
            problems.append(f"files left behind: {left}")
    return [f"-o: {p}" for p in problems]


def check_redirected_output(program):
    """Output sent to a file by the shell is the UTF-8 bytes, whatever the console."""
    with tempfile.TemporaryDirectory() as folder:
        lay_out(folder, {"d.txt": "$имя идёт"})
        target = os.path.join(folder, "out.txt")
        with open(target, "wb") as out:
            subprocess.run(program + ["-v", "$имя=Ёжик", "d.txt"], cwd=folder, stdout=out,
                           env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=120, check=False)
        with open(target, "rb") as f:
            data = f.read()
    expected = "Ёжик идёт\n".encode("utf-8")
    return [] if data == expected else [f"redirected output {data!r}, expected {expected!r}"]


def check_console_output(program):
    """On a terminal (on Windows a console, written as UTF-16) Cyrillic shows as
    Cyrillic, on standard output and error alike."""
    with tempfile.TemporaryDirectory() as folder:
        lay_out(folder, {"d.txt": "$имя идёт"})
        leader, follower = pty.openpty()
        try:
            for args in (["-v", "$имя=Ёжик", "-v", "пусто=", "d.txt"], ["-v", "$имя=Ёжик", "d.txt"]):
                subprocess.run(program + args, cwd=folder, stdin=subprocess.DEVNULL, stdout=follower, stderr=follower,
                               env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=120, check=False)
            os.close(follower)
            shown = b""
            while True:
                try:
                    piece = os.read(leader, 65536)
                except OSError:  # the terminal closed
                    break
                if not piece:
                    break
                shown += piece
        finally:
            os.close(leader)
    text = shown.decode("utf-8", "replace")
    expected = ["аргумент 4 «пусто=»: Значение переменной не может быть пустым!", "Ёжик идёт"]
    return [f"terminal shows {text!r}, not {piece!r}" for piece in expected if piece not in text]


def main():
    program, _ = program_from_arguments(__doc__)
    problems = []
    for case in CASES:
        problems += check_case(program, case)
    problems += check_output_file(program)
    problems += check_redirected_output(program)
    problems += check_console_output(program)
    for problem in problems:
        print("FAIL:", problem)
    print(f"{len(CASES) + 3} checks, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
