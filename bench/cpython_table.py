"""The table run of lorvane-cli written plainly in CPython, for the speed
comparison: the csv module reads and writes the table, str.replace applies the
variables, and swaps the look-alike letters.

usage: python3 cpython_table.py <table.csv> <vars.txt> <out.csv>

Does what `lorvane-cli --table <table.csv> --key id --vars <vars.txt> -n -x
> <out.csv>` does with the benchmark's table: a UTF-8 table with a byte-order
mark and ";" between cells; the result and its UTF-8 length appended to each row.
The look-alikes are swapped with str.replace, letter by letter: on Cyrillic
text that is far quicker in CPython than str.translate.
"""

import csv
import re
import sys

LOOK_ALIKES = {
    "а": "a", "А": "A", "е": "e", "о": "o", "р": "p", "с": "c",
    "Н": "H", "В": "B", "М": "M", "С": "C", "Х": "X", "х": "x",
    "К": "K", "О": "O", "Т": "T", "Р": "P", "Е": "E",
}.items()
LINE_BREAK = re.compile(r"\r\n|\r|\n")


def split_lines(text):
    lines = LINE_BREAK.split(text)
    return lines[:-1] if lines and lines[-1] == "" else lines


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    table_path, vars_path, out_path = sys.argv[1:]
    with open(vars_path, encoding="utf-8", newline="") as file:
        entries = [line.partition("=")[::2] for line in split_lines(file.read()) if line]

    with open(table_path, encoding="utf-8-sig", newline="") as source, \
            open(out_path, "w", encoding="utf-8-sig", newline="") as target:
        reader = csv.reader(source, delimiter=";")
        writer = csv.writer(target, delimiter=";", lineterminator="\r\n")
        header = next(reader)
        text_column = header.index("text")
        variables = [i for i, name in enumerate(header) if name not in ("id", "text")]
        writer.writerow(header + ["result", "bytes"])
        for row in reader:
            text = "|n".join(split_lines(row[text_column]))
            for name, value in entries:
                if name:
                    text = text.replace(name, value)
            for i in variables:
                if row[i]:
                    text = text.replace(header[i], row[i])
            for cyrillic, latin in LOOK_ALIKES:
                text = text.replace(cyrillic, latin)
            writer.writerow(row + [text, len(text.encode("utf-8"))])


if __name__ == "__main__":
    main()
