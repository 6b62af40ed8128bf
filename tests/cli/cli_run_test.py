#!/usr/bin/env python3
"""lorvane-cli from outside, as a shell or a script runs it: exit statuses,
what goes to standard output and error, the check's problems, output files
replaced only by a finished run, standard input, Cyrillic arguments and file
names, output redirected to a file and output to a terminal. The same cases
run the native program and the Windows one under Wine.

usage: cli_run_test.py LORVANE_CLI [EMULATOR]
"""

import os
import pty
import subprocess
import sys
import tempfile

from cli_program import CliChecks, program_from_arguments, run_checks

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

CP1251_REFUSED = "не записать в Windows-1251 (--output-encoding cp1251)."
LOOKS_UTF8 = "текст похож на UTF-8, а не на Windows-1251: уберите --encoding cp1251, файлы UTF-8 читаются без него."
NBSP = "\u00a0"

# name, arguments, files to lay out first, standard input, expected status,
# exact standard output (text, or bytes for other encodings; None: not
# checked), pieces of standard error
CASES = [
    ("help", ["--help"], {}, b"", 0, None, []),
    ("one line from a file", ["-n", "-x", "-v", "$урон=сто", "d.txt"],
     {"d.txt": "Огонь: $урон\r\nвсем"}, b"", 0, "Oгoнь: cтo|nвceм\n", []),
    ("standard input, entries in command-line order", ["-v", "a=b", "--var=b=c", "--vars", "v.txt"],
     {"v.txt": "c=d\n"}, "a".encode(), 0, "d\n", []),
    ("stdin named '-'", ["-"], {}, "\ufeffЩит\n".encode(), 0, "Щит\n", []),
    ("stats", ["--stats", "d.txt"], {"d.txt": "Сок"}, b"", 0, "Сок\n",
     ["Результат: 6 байт, 3 символа", "Замена похожих букв (-x) сэкономила бы 2 байта"]),
    ("over the limit", ["--max-bytes", "5", "d.txt"], {"d.txt": "Щит"}, b"", 3, "Щит\n",
     ["lorvane-cli: результат 6 байт, больше предела 5 (--max-bytes)"]),
    # Every number in a message grouped as sizes are.
    ("a grouped limit", ["--max-bytes", "1023", "d.txt"], {"d.txt": "x" * 1100}, b"", 3, None,
     f"lorvane-cli: результат 1{NBSP}100 байт, больше предела 1{NBSP}023 (--max-bytes).\n"),
    ("a grouped row number", ["--table", "t.csv", "--key", "id", "--max-bytes", "2"],
     {"t.csv": "id,text\n" + "k,x\n" * 1000 + "last,xyz\n"}, b"", 3, None,
     f"lorvane-cli: строка 1{NBSP}002 «last»: результат 3 байта, больше предела 2 (--max-bytes).\n"),
    # An entry of a --vars file whose value a column gives: the two places told apart.
    ("an entry and its column, two places", ["--table", "t.csv", "--vars", "defaults.vars"],
     {"t.csv": "text,$время\nКД,\n", "defaults.vars": "$время=5\n"}, b"", 0, "text,$время,result,bytes\nКД,,КД,4\n",
     "lorvane-cli: переменная «$время» («defaults.vars», строка 1; столбец 2 таблицы) ничего не заменила ни в одной "
     "строке: к её очереди такого имени в текстах нет. Проверьте, нет ли опечатки в имени, или уберите переменную.\n"),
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
    # Sizes as the window words them: bytes first, thousands grouped.
    ("stats of a long line", ["--stats", "-x", "d.txt"], {"d.txt": "Щс" * 600}, b"", 0, None,
     [f"Результат: 1{NBSP}800 байт, 1{NBSP}200 символов", "Замена похожих букв сэкономила 600 байт"]),
    # A row's value over the command line's default for the same name.
    ("row values over command-line defaults", ["--table", "t.csv", "-v", "$урон=0", "-v", "$мана=5", "--key", "id"],
     {"t.csv": "id;text;$урон\nk1;Урон $урон, мана $мана;150\nk2;Урон $урон;\n"}, b"", 0,
     "id;text;$урон;result;bytes\nk1;Урон $урон, мана $мана;150;Урон 150, мана 5;24\nk2;Урон $урон;;Урон 0;10\n", []),
    # Encodings of the output.
    ("Windows-1251 in, UTF-8 with a mark out", ["--table", "t.csv", "--encoding", "cp1251"],
     {"t.csv": "text\r\nЩит\r\n".encode("cp1251")}, b"", 0, "\ufefftext;result;bytes\r\nЩит;Щит;6\r\n".encode(), []),
    ("UTF-16 in, UTF-8 with a mark out", ["--table", "t.csv"],
     {"t.csv": "\ufefftext\tx\nЩит\t1\n".encode("utf-16-le")}, b"", 0,
     "\ufefftext\tx\tresult\tbytes\nЩит\t1\tЩит\t6\n".encode(), []),
    ("a table's output in Windows-1251: a row it cannot hold fails",
     ["--table", "t.csv", "--output-encoding", "cp1251", "--key", "id"],
     {"t.csv": "id;text\nk1;Щит\nk2;Über\nk3;Меч\n"}, b"", 1,
     "id;text;result;bytes\nk1;Щит;Щит;6\nk2;?ber;;\nk3;Меч;Меч;6\n".encode("cp1251"),
     ["lorvane-cli: строка 3 «k2»: столбец 2 «text»: символ «Ü» (U+00DC) " + CP1251_REFUSED]),
    ("a header Windows-1251 cannot hold", ["--table", "t.csv", "--output-encoding", "cp1251"],
     {"t.csv": "text;ünit\nx;1\n"}, b"", 1, "",
     ["lorvane-cli: строка 1, столбец 2 «ünit»: символ «ü» (U+00FC) " + CP1251_REFUSED]),
    ("one line in Windows-1251", ["--output-encoding", "cp1251", "d.txt"], {"d.txt": "Щит «x»"}, b"", 0,
     "Щит «x»\n".encode("cp1251"), []),
    ("one line Windows-1251 cannot hold", ["--output-encoding", "cp1251", "d.txt"], {"d.txt": "Щит ü"}, b"", 1, "",
     ["lorvane-cli: Результат, символ 5: символ «ü» (U+00FC) " + CP1251_REFUSED]),
    ("one line in UTF-16", ["--output-encoding", "utf-16", "d.txt"], {"d.txt": "Щит"}, b"", 0,
     "\ufeffЩит\n".encode("utf-16-le"), []),
    # Encodings of the input.
    ("UTF-16 without a mark", ["--table", "t.csv"], {"t.csv": "id\ttext\r\nk\tЩит\r\n".encode("utf-16-le")}, b"", 1,
     "", ["lorvane-cli: «t.csv»: в первой строке есть нулевые байты — похоже, файл в кодировке UTF-16 без метки "
          "порядка байтов. Укажите --encoding utf-16le (или --encoding utf-16be)."]),
    ("UTF-16 without a mark, declared", ["--table", "t.csv", "--encoding", "utf-16be"],
     {"t.csv": "id\ttext\r\nk\tЩит\r\n".encode("utf-16-be")}, b"", 0,
     "\ufeffid\ttext\tresult\tbytes\r\nk\tЩит\tЩит\t6\r\n".encode(), []),
    ("UTF-16LE declared as UTF-16BE: the other order named", ["--table", "t.csv", "--encoding", "utf-16be"],
     {"t.csv": "id\ttext\r\nk\tЩит\r\n".encode("utf-16-le")}, b"", 1, "",
     "lorvane-cli: «t.csv»: байты файла идут в другом порядке — это UTF-16LE, а указано --encoding utf-16be. "
     "Укажите --encoding utf-16le.\n"),
    ("UTF-16BE declared as UTF-16LE, one description", ["--encoding", "utf-16le", "d.txt"],
     {"d.txt": "Щит".encode("utf-16-be")}, b"", 1, "",
     "lorvane-cli: «d.txt»: байты файла идут в другом порядке — это UTF-16BE, а указано --encoding utf-16le. "
     "Укажите --encoding utf-16be.\n"),
    ("UTF-8 declared as Windows-1251", ["--table", "t.csv", "--encoding", "cp1251"],
     {"t.csv": "id;text\nk;Щит\n"}, b"", 1, None, ["lorvane-cli: строка 2, столбец 2 «text», символ 1: " + LOOKS_UTF8]),
    ("UTF-8 declared as Windows-1251, one description", ["--encoding", "cp1251", "d.txt"], {"d.txt": "ab\nв"}, b"", 1,
     "", ["lorvane-cli: «d.txt», строка 2, символ 1: " + LOOKS_UTF8]),
    ("ASCII declared as Windows-1251", ["--encoding", "cp1251", "d.txt"], {"d.txt": "ab"}, b"", 0, "ab\n", []),
    ("a NUL in a column's name is shown, not cut at",
     ["--table", "t.csv"], {"t.csv": "\ufeffid\0x;a\n".encode("utf-16-le")}, b"", 1, "",
     ["Столбцы таблицы: «id\u2400x», «a»."]),
    # No message quotes more than 40 characters of the user's text.
    ("a header of one huge name", ["--table", "t.csv"], {"t.csv": "Щ" * 30000 + "\nx\n"}, b"", 1, "",
     "lorvane-cli: В таблице нет столбца «text» с описаниями (другой укажите через --text-column). Столбцы таблицы: "
     "«" + "Щ" * 40 + "…».\n"),
    ("a wide header", ["--table", "t.csv"], {"t.csv": ",".join(f"c{i}" for i in range(1, 1235)) + "\n"}, b"", 1, "",
     "lorvane-cli: В таблице нет столбца «text» с описаниями (другой укажите через --text-column). Столбцы таблицы: "
     + ", ".join(f"«c{i}»" for i in range(1, 13)) + f" и ещё 1{NBSP}222.\n"),
    ("a huge argument", ["-v", "ж" * 5000, "d.txt"], {"d.txt": "x"}, b"", 1, "",
     "lorvane-cli: аргумент 2 «" + "ж" * 40 + "…»: Значение переменной не может быть пустым!\n"),
    ("a huge unknown option", ["--" + "q" * 5000], {}, b"", 2, "",
     "lorvane-cli: неизвестный параметр «" + "-" * 2 + "q" * 38 + "…».\n" + USAGE_LINE + "\n"
     "               lorvane-cli --table ТАБЛИЦА [параметры]\n"
     "               lorvane-cli --wts ФАЙЛ [параметры]\nПодробнее: lorvane-cli --help\n"),
    ("a huge key in a failed row", ["--table", "t.csv", "--key", "id"],
     {"t.csv": "id,text\n" + "k" * 1000 + ",x,1\n"}, b"", 1, None,
     "lorvane-cli: строка 2 «" + "k" * 40 + "…»: лишняя непустая ячейка 3: в заголовке всего 2 столбца.\n"),
    ("a huge column name in a place", ["--table", "t.csv"], {"t.csv": ("text," + "й" * 100 + "\nx,").encode() + b"\xff\n"}, b"", 1,
     None, "lorvane-cli: строка 2, столбец 2 «" + "й" * 40 + "…», символ 1: " + NOT_UTF8 + "\n"),
    ("the wrong separator", ["--table", "t.csv", "--sep", ","], {"t.csv": "key;text;DMG\nk;x;1\n"}, b"", 1, "",
     ["Столбцы таблицы: «key;text;DMG». В названиях столбцов есть «;» — похоже, это разделитель таблицы: "
      "укажите --sep \";\"."]),
]


CUT = ("lorvane-cli: переменная «DMG» (аргумент {}) применяется раньше переменной «DMG2» (аргумент {}) и режет её "
       "имя: «DMG2» в тексте становится «752», и «DMG2» уже не подставится. Поставьте «DMG2» раньше «DMG» или "
       "переименуйте одну из них.\n")
UNUSED = ("lorvane-cli: переменная «DMGG» (аргумент {}) ничего не заменила{}: к её очереди такого имени в {} нет. "
          "Проверьте, нет ли опечатки в имени, или уберите переменную.\n")
BROKEN_TAG = ("символ 1: за «|c» нет восьми шестнадцатеричных цифр цвета (AARRGGBB), игра покажет тег как текст: "
              "«|cff00Огонь». Допишите цвет полностью, например «|cffff0000», или уберите «|c».")
LEFT = ("символ 4: в результате осталось имя «$время», потому что в этой строке пуста его ячейка (столбец 4): "
        "«КД $время». Заполните ячейку или уберите «$время» из описания строки.")
PROBLEM_TABLE = "id;text;$урон;$время;$мана\nfb1;|cff00Огонь;1;2;\nfb2;КД $время;3;;\nfb3;$урон;4;;\n"
OVER_LIMIT = "lorvane-cli: результат 13 байт, больше предела 5 (--max-bytes).\n"

# The check's problems on standard error, in full: name, arguments, files,
# standard input, expected status, exact standard output, exact standard error.
PROBLEM_CASES = [
    ("an entry cutting a later one's name", ["-v", "DMG=75", "-v", "DMG2=150"], {}, "Урон: DMG/DMG2".encode(), 0,
     "Урон: 75/752\n", CUT.format(2, 4)),
    ("an argument that replaces nothing; a --vars line is not reported", ["-v", "DMGG=1", "--vars", "v.txt"],
     {"v.txt": "q=1\n"}, b"DMG", 0, "DMG\n", UNUSED.format(2, "", "тексте")),
    ("counted by --stats", ["--stats", "-v", "DMG=75", "-v", "DMG2=150"], {}, b"DMG2", 0, "752\n",
     CUT.format(3, 5) + "Результат: 3 байта, 3 символа\nЗамена похожих букв (-x) сэкономила бы 0 байт\n"
     "Проверка: 1 замечание\n"),
    ("--strict makes a problem status 4", ["--strict", "-v", "DMG=75", "-v", "DMG2=150"], {}, b"DMG2", 4, "752\n",
     CUT.format(3, 5)),
    ("4 outranks the limit's 3", ["--strict", "-v", "DMG=75", "-v", "DMG2=150", "--max-bytes", "5"], {},
     "Урон: DMG2".encode(), 4, "Урон: 752\n", CUT.format(3, 5) + OVER_LIMIT),
    ("without --strict the limit's 3", ["-v", "DMG=75", "-v", "DMG2=150", "--max-bytes", "5"], {},
     "Урон: DMG2".encode(), 3, "Урон: 752\n", CUT.format(2, 4) + OVER_LIMIT),
    ("--no-check says nothing", ["--no-check", "-v", "DMG=75", "-v", "DMG2=150", "--stats"], {}, b"DMG2|c", 0,
     "752|c\n", "Результат: 5 байт, 5 символов\nЗамена похожих букв (-x) сэкономила бы 0 байт\n"),
    ("table: each row's problems with its row and key, unused ones once",
     ["--table", "t.csv", "--key", "id", "-v", "DMGG=1"], {"t.csv": PROBLEM_TABLE}, b"", 0, None,
     "lorvane-cli: строка 2 «fb1»: " + BROKEN_TAG + "\nlorvane-cli: строка 3 «fb2»: " + LEFT + "\n" +
     UNUSED.format(6, " ни в одной строке", "текстах") +
     "lorvane-cli: столбец 5 «$мана» ничего не заменил ни в одной строке: к его очереди такого имени в текстах "
     "нет. Проверьте название столбца или, если это не переменная, укажите его в --key.\n"),
    ("--strict without the check is a wrong command line", ["--table", "t.csv", "--strict", "--no-check"],
     {"t.csv": "id,text\n"}, b"", 2, "", None),
    ("table: --strict", ["--table", "t.csv", "--key", "id", "--strict"], {"t.csv": "id,text\na,|c\n"}, b"", 4,
     None, None),
    ("table: a failed row outranks --strict", ["--table", "t.csv", "--key", "id", "--strict"],
     {"t.csv": "id,text,,x\na,|c,1,\n"}, b"", 1, None, None),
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
    """A case of CASES or PROBLEM_CASES; its standard error is given whole, as pieces it must hold, or None."""
    name, args, files, stdin, status, stdout, stderr = case
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        lay_out(folder, files)
        done = run(program + args, folder, stdin)
        out = done.stdout if isinstance(stdout, bytes) else done.stdout.decode("utf-8", "replace")
        err = done.stderr.decode("utf-8", "replace")
        if done.returncode != status:
            problems.append(f"status {done.returncode}, expected {status}")
        if stdout is not None and out != stdout:
            problems.append(f"standard output {out!r}, expected {stdout!r}")
        if stdin and "читается со стандартного ввода" in err:
            problems.append("a hint for typed input, though standard input is a pipe")
        if isinstance(stderr, str) and err != stderr:
            problems.append(f"standard error differs from {stderr!r}")
        for piece in stderr if isinstance(stderr, list) else []:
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


ROUND_TRIP_TABLE = 'id;text;$урон\r\nfb1;"Огонь: $урон\r\n""КД""";150\r\nfb2;Щит $урон;\r\n'
ROUND_TRIP_OUT = ('id;text;$урон;result;bytes\r\nfb1;"Огонь: $урон\r\n""КД""";150;"Огонь: 150""КД""";21\r\n'
                  'fb2;Щит $урон;;Щит 0;8\r\n')


def check_round_trips(program):
    """A table saved by a spreadsheet goes through, and the same command run
    again on its own output gives the same table: Windows-1251 with ";" and
    UTF-16 with tabs, with the default output and with the input's encoding
    asked for."""
    command = ["--table", "in.csv", "--key", "id", "-v", "$урон=0", "-o", "out.csv"]
    tab = ROUND_TRIP_TABLE.replace(";", "\t")
    tab_out = ROUND_TRIP_OUT.replace(";", "\t")
    cases = [
        ("Windows-1251", ROUND_TRIP_TABLE.encode("cp1251"), ["--encoding", "cp1251"],
         "\ufeff" + ROUND_TRIP_OUT, "utf-8"),
        ("Windows-1251 asked for", ROUND_TRIP_TABLE.encode("cp1251"), ["--encoding", "cp1251", "--output-encoding", "cp1251"],
         ROUND_TRIP_OUT, "cp1251"),
        ("UTF-16", ("\ufeff" + tab).encode("utf-16-le"), [], "\ufeff" + tab_out, "utf-8"),
        ("UTF-16 asked for", ("\ufeff" + tab).encode("utf-16-le"), ["--output-encoding", "utf-16"],
         "\ufeff" + tab_out, "utf-16-le"),
    ]
    problems = []
    for name, table, options, expected, encoding in cases:
        with tempfile.TemporaryDirectory() as folder:
            lay_out(folder, {"in.csv": table})
            first = run(program + command + options, folder)
            with open(os.path.join(folder, "out.csv"), "rb") as f:
                once = f.read()
            os.replace(os.path.join(folder, "out.csv"), os.path.join(folder, "in.csv"))
            second = run(program + command + options, folder)
            with open(os.path.join(folder, "out.csv"), "rb") as f:
                twice = f.read()
        if first.returncode != 0 or second.returncode != 0:
            problems.append(f"{name}: status {first.returncode}, then {second.returncode}: {second.stderr!r}")
        if once != expected.encode(encoding):
            problems.append(f"{name}: the output is {once!r}, expected {expected.encode(encoding)!r}")
        if twice != once:
            problems.append(f"{name}: run again on its output, it gives {twice!r}, not {once!r}")
    return [f"round trip, {p}" for p in problems]


def check_typed_input_hint(program):
    """Standard input on a terminal: one line says what is read from it, how
    to end it and where the help is; the text typed is then read as usual."""
    leader, follower = pty.openpty()
    try:
        process = subprocess.Popen(program + ["-v", "a=б"], stdin=follower, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=dict(os.environ, LC_ALL="C.UTF-8"))
        os.close(follower)
        os.write(leader, "a\n\x04".encode())
        out, err = process.communicate(timeout=60)
    finally:
        os.close(leader)
    expected = ("lorvane-cli: описание читается со стандартного ввода; закончите ввод клавишами Ctrl+D. "
                "Справка: lorvane-cli --help.\n")
    problems = []
    if err.decode("utf-8", "replace") != expected:
        problems.append(f"standard error {err.decode('utf-8', 'replace')!r}, expected {expected!r}")
    if out != "б\n".encode():
        problems.append(f"standard output {out!r}")
    return [f"typed input: {p}" for p in problems]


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


class RunChecks(CliChecks):
    program = None
    native = True

    def test_cases(self):
        for case in CASES + PROBLEM_CASES:
            self.expect_none(case[0], check_case(self.program, case))

    def test_output_file(self):
        self.expect_none("output file", check_output_file(self.program))

    def test_redirected_output(self):
        self.expect_none("redirected output", check_redirected_output(self.program))

    def test_console_output(self):
        self.expect_none("console output", check_console_output(self.program))

    def test_round_trips(self):
        self.expect_none("round trips", check_round_trips(self.program))

    def test_typed_input_hint(self):
        # A terminal on standard input is a Windows console only in a real
        # one, so under Wine there is nothing to check.
        if self.native:
            self.expect_none("typed input hint", check_typed_input_hint(self.program))


def main():
    program, native = program_from_arguments(__doc__)
    return run_checks(RunChecks, program=program, native=native)


if __name__ == "__main__":
    sys.exit(main())
