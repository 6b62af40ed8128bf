"""Writes the table benchmark's input from fixed seeds: a spreadsheet table of
abilities (UTF-8 with a byte-order mark, ";" between cells, CR LF between rows,
as a Russian spreadsheet saves it) and a file of variable entries.

usage: python3 make_cli_table.py <dir> [rows]     (100000 rows by default)

<dir>/table.csv: the columns id, text and five variables of the row; each text
is Cyrillic, about 400 UTF-8 bytes over two to four lines, with colour tags,
some quotes, the row's variables and several of the shared ones.
<dir>/vars.txt: the 50 shared entries, one "name=value" a line.
"""

import random
import sys
from pathlib import Path

SEED = 20240611

WORDS = (
    "огонь лёд молния тень свет клинок щит стрела копьё посох маг воин лучник жрец "
    "урон сила ловкость разум броня скорость удар волна вспышка буря пламя холод яд "
    "враг союзник герой отряд цель область радиус время секунда заряд эффект аура "
    "наносит снижает повышает восстанавливает призывает оглушает замедляет поджигает "
    "каждый ближайший случайный всем соседним мощный быстрый тяжёлый древний"
).split()
COLOURS = ("ffff0000", "ff00ff00", "ff3399ff", "ffffcc00", "ffcc66ff", "ff66ffff")
ROW_VARIABLES = ("$урон", "$время", "$мана", "$дальность", "$эффект")
SHARED_NAMES = [f"%{word}{i}%" for i, word in enumerate(random.Random(SEED + 1).choices(WORDS, k=50))]


def shared_entries(rng):
    entries = []
    for name in SHARED_NAMES:
        value = " ".join(rng.choices(WORDS, k=rng.randint(1, 3)))
        if rng.random() < 0.3:
            value = f"|c{rng.choice(COLOURS)}{value}|r"
        entries.append(f"{name}={value}")
    return entries


def text_line(rng, target_bytes):
    parts = []
    size = 0
    while size < target_bytes:
        roll = rng.random()
        if roll < 0.12:
            part = rng.choice(ROW_VARIABLES)
        elif roll < 0.22:
            part = rng.choice(SHARED_NAMES)
        elif roll < 0.30:
            part = f"|c{rng.choice(COLOURS)}{rng.choice(WORDS)}|r"
        elif roll < 0.32:
            part = f'"{rng.choice(WORDS)}"'
        else:
            part = rng.choice(WORDS)
        parts.append(part)
        size += len(part.encode("utf-8")) + 1
    return " ".join(parts).capitalize() + "."


def row(rng, number):
    line_count = rng.randint(2, 4)
    text = "\n".join(text_line(rng, 400 // line_count) for _ in range(line_count))
    values = [str(rng.randint(1, 999)) for _ in range(4)] + [rng.choice(WORDS)]
    values = [value if rng.random() < 0.9 else "" for value in values]
    return [f"ability_{number:06d}", text] + values


def cell(text):
    if any(c in text for c in ';"\r\n'):
        return '"' + text.replace('"', '""') + '"'
    return text


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    folder = Path(sys.argv[1])
    rows = int(sys.argv[2]) if len(sys.argv) == 3 else 100_000
    folder.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)
    (folder / "vars.txt").write_bytes(("\n".join(shared_entries(rng)) + "\n").encode("utf-8"))
    lines = [";".join(cell(c) for c in ["id", "text", *ROW_VARIABLES])]
    lines += [";".join(cell(c) for c in row(rng, n)) for n in range(1, rows + 1)]
    (folder / "table.csv").write_bytes(b"\xef\xbb\xbf" + ("\r\n".join(lines) + "\r\n").encode("utf-8"))
    print(f"{folder / 'table.csv'}: {rows} rows, {(folder / 'table.csv').stat().st_size} bytes")


if __name__ == "__main__":
    main()
