#!/usr/bin/env python3
"""lorvane-cli with a map's string table (--wts), from outside: every string
checked as a description with its line breaks kept, named as the file names
it; the table written back with every byte as it was but the strings that
changed; --fit swapping the look-alikes only in the strings over the limit.
The same cases run the native program and the Windows one under Wine.

usage: map_strings_test.py LORVANE_CLI [EMULATOR]
"""

import os
import sys
import tempfile

from cli_program import CliChecks, program_from_arguments, run_checks
from cli_run_test import check_case, run

HERE = os.path.dirname(os.path.abspath(__file__))
# As the editor writes it: CR LF line ends; a slip (a Cyrillic «с» after
# «|») in the second line of STRING 22; STRING 1 defined twice.
TABLE = ("STRING 1\r\n// Units: h000 (Рыцарь), Name\r\n{\r\nРыцарь\r\n}\r\n\r\n"
         "STRING 22\r\n// Abilities: A000 (Щит), Ubertip (Tooltip - Normal - Extended)\r\n{\r\n"
         "Священный щит отражает DMG ед. урона.\r\nПерезарядка|с CD сек.\r\n}\r\n\r\n"
         "STRING 1\r\n{\r\nЛишняя\r\n}\r\n")
# STRING 22 alone is over 60 bytes, and swapped as -x swaps: 17 letters.
FITTED = ("STRING 1\r\n// Units: h000 (Рыцарь), Name\r\n{\r\nРыцарь\r\n}\r\n\r\n"
          "STRING 22\r\n// Abilities: A000 (Щит), Ubertip (Tooltip - Normal - Extended)\r\n{\r\n"
          "Cвящeнный щит oтpaжaeт 75 eд. уpoнa.\r\nПepeзapядкa|c 20 ceк.\r\n}\r\n\r\n"
          "STRING 1\r\n{\r\nЛишняя\r\n}\r\n")
LABEL_22 = "STRING 22 «Abilities: A000 (Щит), Ubertip (Tooltip …»"
SLIP = LABEL_22 + ": символ 50: «|с» — не тег игры"
TWICE = ("lorvane-cli: STRING 1 (строка 14) уже есть выше (строка 1): игра покажет первую, а эту — никогда. "
         "Уберите лишнюю или дайте ей свой номер.")
ENTRIES = ["-v", "DMG=75", "-v", "CD=20"]
WITH_VALUES = TABLE.replace("DMG", "75").replace("CD", "20")

# name, arguments, files, standard input, status, exact standard output,
# standard error (whole, or pieces it must hold)
CASES = [
    ("nothing asked: the table as it was", ["--wts", "m.wts", "--no-check"], {"m.wts": TABLE}, b"", 0,
     TABLE.encode(), ""),
    ("with a mark, written back with it", ["--wts", "m.wts", "--no-check"], {"m.wts": "\ufeff" + TABLE}, b"", 0,
     ("\ufeff" + TABLE).encode(), ""),
    ("entries apply to every string; the check names the string and its comment",
     ["--wts", "m.wts"] + ENTRIES, {"m.wts": TABLE}, b"", 0, WITH_VALUES.encode(), [SLIP, TWICE]),
    ("--fit: only the string over the limit swapped; still over it, it is listed",
     ["--wts", "m.wts", "--fit", "60", "--stats"] + ENTRIES, {"m.wts": TABLE}, b"", 3, FITTED.encode(),
     ["lorvane-cli: " + LABEL_22 + ": результат 81 байт, больше предела 60 (--max-bytes).",
      "Похожие буквы заменены в 1 строке\nЗамена похожих букв сэкономила 20 байт\n"]),
    ("--fit over every string's size: nothing changes", ["--wts", "m.wts", "--fit", "1023", "--no-check"],
     {"m.wts": TABLE}, b"", 0, TABLE.encode(), ""),
    ("-x swaps every string", ["--wts", "m.wts", "-x", "--no-check"], {"m.wts": "STRING 3\n{\nРыцарь\nАс\n}\n"},
     b"", 0, "STRING 3\n{\nPыцapь\nAc\n}\n".encode(), ""),
    ("a string not closed: nothing written", ["--wts", "m.wts", "-o", "out.wts"],
     {"m.wts": "STRING 1\n{\nтекст\n\nSTRING 2\n{\nx\n}\n"}, b"", 1, "", ["строка 5", "STRING 1"]),
    ("-n makes no sense with strings that are lines already", ["--wts", "m.wts", "-n"], {"m.wts": TABLE}, b"", 2, "",
     ["lorvane-cli: -n не задаётся с --wts: переводы строк в строках карты игра и так показывает."]),
    ("no levels", ["--wts", "m.wts", "--levels"], {"m.wts": TABLE}, b"", 2, "",
     ["lorvane-cli: параметры уровней не задаются с --wts"]),
    ("no table options", ["--wts", "m.wts", "--key", "id"], {"m.wts": TABLE}, b"", 2, "",
     ["lorvane-cli: --text-column, --key и --sep задаются только вместе с --table."]),
    ("--fit only with --wts", ["--fit", "10"], {}, b"x", 2, "",
     ["lorvane-cli: --fit задаётся только вместе с --wts."]),
    ("--fit and -x", ["--wts", "m.wts", "--fit", "10", "-x"], {"m.wts": TABLE}, b"", 2, "",
     ["lorvane-cli: --fit и -x вместе не задаются: -x заменяет буквы во всех строках."]),
]


class MapStringsChecks(CliChecks):
    def test_cases(self):
        for case in CASES:
            with self.subTest(case[0]):
                self.expect_none(case[0], check_case(self.program, case))

    def test_public_tables_round_trip(self):
        """Real tables, LF and CR LF with a mark: -o gives back every byte."""
        folder_in = os.path.join(HERE, "data", "map_strings")
        for name in sorted(n for n in os.listdir(folder_in) if n.endswith(".wts")):
            with open(os.path.join(folder_in, name), "rb") as f:
                stored = f.read()
            for variant, data in (("LF", stored), ("CR LF", b"\xef\xbb\xbf" + stored.replace(b"\n", b"\r\n"))):
                with self.subTest(f"{name} {variant}"), tempfile.TemporaryDirectory() as folder:
                    with open(os.path.join(folder, "war3map.wts"), "wb") as f:
                        f.write(data)
                    done = run(self.program + ["--wts", "war3map.wts", "-o", "war3map.wts"], folder)
                    self.assertEqual(done.returncode, 0, done.stderr.decode("utf-8", "replace"))
                    with open(os.path.join(folder, "war3map.wts"), "rb") as f:
                        self.assertEqual(f.read(), data)

    def test_problems_table(self):
        """--problems: a row a problem, the string's number and its comment as row and keys."""
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "m.wts"), "w", encoding="utf-8", newline="") as f:
                f.write(TABLE)
            done = run(self.program + ["--wts", "m.wts", "--problems", "p.csv", "-o", "o.wts"] + ENTRIES, folder)
            self.assertEqual(done.returncode, 0, done.stderr.decode("utf-8", "replace"))
            with open(os.path.join(folder, "p.csv"), encoding="utf-8", newline="") as f:
                rows = [line.split(";")[:3] for line in f.read().split("\n") if line]
        self.assertEqual(rows, [["row", "keys", "kind"],
                                ["22", "Abilities: A000 (Щит), Ubertip (Tooltip - Normal - Extended)", "unknown-tag"],
                                ["", "", "repeated-string"]])


def main():
    program, _ = program_from_arguments(__doc__)
    return run_checks(MapStringsChecks, program=program)


if __name__ == "__main__":
    sys.exit(main())
