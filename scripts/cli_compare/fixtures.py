"""The small input files the compared commands read: descriptions, --vars
files and tables in every encoding and separator lorvane-cli reads, the broken
ones its errors are about, and the few large ones. A name ending in "/" is an
empty folder. Each command's folder gets the ones its command line names."""

FIRE = "|cffff8c00Огненный шар|r\nНаносит $урон урона всем врагам в области.\nМана: $мана.\n"
STORM = "Рывок Бури бросает героя вперёд.\n\n|cffffcc00Уровень LVL|r - DMG ед. урона, перезарядка CD сек.\n"
TIP = "Рывок Бури [|cffffcc00Уровень LVL|r]\nУрон: DMG\n"
# One of each problem the check finds in one description, with the entries
# of the commands that use it: a Cyrillic «с» after «|», a broken colour,
# «урон» inside a word, «n» eating «|n», DMG cutting DMG2.
CHECK = "Огонь |сffff0000жжёт|r и |cff00 гаснет.\nСила урона растёт.\nA|nB DMG/DMG2\n"
PLACEHOLDERS = "Урон <AHbb,DataA1> ед., шанс <AIrn,DataA1,%>%%.\nДлится %d сек., доля %.1f.\n|cffff0000Красный|nдо конца"

# The worked example of the guide: Excel's semicolons, lines inside cells.
ABILITIES = """id;text;$урон;$мана;$время
fireball_1;"|cffff8c00Огненный шар|r (уровень 1)
Наносит |cffff4040$урон|r урона всем врагам в области.
Мана: $мана. Перезарядка: $время сек.";75;90;8
fireball_2;"|cffff8c00Огненный шар|r (уровень 2)
Наносит |cffff4040$урон|r урона всем врагам в области.
Мана: $мана. Перезарядка: $время сек.";150;110;7
fireball_3;"|cffff8c00Огненный шар|r (уровень 3)
Наносит |cffff4040$урон|r урона всем врагам в области
и поджигает их на 3 сек.
Мана: $мана. Перезарядка: $время сек.";250;130;6
"""
STRIKES = 'id;text;$урон\r\nудар_1;"Наносит $урон урона.\r\nОглушает на 1 сек.";50\r\nудар_2;Наносит $урон урона.;80\r\n'
COMMA = ('id,text,$урон\n"a,1","Удар наносит $урон урона, ""сильно"".",50\n'
         'b,"Две\nстроки: $урон",70\nc,Без переменных,\n')
LEVELS = ("id;text;learn;DMG;CD\n"
          "storm;Рывок Бури [|cffffcc00Уровень LVL|r]: DMG ед. урона;"
          "|cffffcc00Уровень LVL|r - DMG ед. урона, перезарядка CD сек.;75/150/250;12/10/8\n"
          "shield;Щит LVL: CD сек.;;;20/15/10\n")
# Rows that fail at levels beside rows that do not: series of two lengths,
# an empty part, a row with no series, a broken colour at one level.
LEVELS_MIXED = ("id;text;DMG;CD\n"
                "ok;Урон DMG, перезарядка CD;75/150/250;12/10/8\n"
                "mismatch;Урон DMG, перезарядка CD;75/150;12/10/8\n"
                "empty;Урон DMG;75//250;\n"
                "plain;Без серий;;\n"
                "tagged;Цвет DMG;|cff00/|cffff0000x/3;\n")
# Every kind of problem of a table, with -v урон=75 -v n=5 -v X=1 -v X=2:
# a Cyrillic «с» tag, a name left by an empty cell, a cut name, a broken
# colour, a name inside a word, an eaten tag, an unused column.
PROBLEMS = ("id;text;HP;DMG;DMG2;unused\n"
            "t1;Огонь |сffff0000жжёт|r;;;;\n"
            "t2;HP героя X;;;;\n"
            "t3;Урон DMG2;;5;10;\n"
            "t4;|cff00 сломан;;;;\n"
            "t5;Сила урона растёт;;;;\n"
            "t6;A|nB;;;;\n")
# Rows that fail: a cell under a column with no name, an extra cell; and a
# row with extra empty cells and a short row, which do not.
FAILED = "id;text;$урон;\nk1;Урон $урон;5;\nk2;Урон $урон;6;z\nk3;Урон $урон;7;;extra\nk4;Урон $урон;8;;\nk5;Урон $урон\n"
DEFAULTS_TABLE = "id;text;$урон;c=d\nk1;$урон и c;100;7\nk2;$урон и c;;\n"
CONTROL_KEYS = 'id;text\n"k\x01\tq";|cff00 сломан\n"a\x00b";<AHbb,DataA1> %d\n'


def many_rows(count, cell):
    """A table of many rows of one text, whose one mistake (DMG before DMG2)
    is written once with its count of rows."""
    return "id;text;DMG2\n" + "".join(f"k{i};Урон DMG2;{cell}\n" for i in range(count))


def large_cell_table(quoted):
    """One row whose text cell is over 64 KiB, with a series in its row, and a
    small row after it: quoted, the cell holds line breaks."""
    line = "Огонь наносит DMG ед. урона всем врагам в области, и горит земля."
    text = ("\n" if quoted else " ").join([line] * 1200)
    cell = f'"{text}"' if quoted else text
    return f"id;text;DMG\nbig;{cell};75/150/250\nsmall;Урон DMG;10/20/30\n"


def utf16(text, byte_order, mark):
    data = text.encode("utf-16-le" if byte_order == "le" else "utf-16-be")
    return ((b"\xff\xfe" if byte_order == "le" else b"\xfe\xff") if mark else b"") + data


FIXTURES = {
    # descriptions
    "fire.txt": FIRE.encode(),
    "storm.txt": STORM.encode(),
    "tip.txt": TIP.encode(),
    "check.txt": CHECK.encode(),
    "placeholders.txt": PLACEHOLDERS.encode(),
    "colour.txt": "Цвет: C\n".encode(),
    "crlf.txt": FIRE.replace("\n", "\r\n").encode(),
    "bom.txt": b"\xef\xbb\xbf" + FIRE.encode(),
    "cp1251.txt": FIRE.encode("cp1251"),
    "utf16le-bom.txt": utf16(FIRE, "le", True),
    "utf16be-bom.txt": utf16(FIRE, "be", True),
    "utf16le.txt": utf16(FIRE, "le", False),
    "bad-utf8.txt": "Урон $урон\n".encode() + b"\xd0\x28 \xff\n",
    "empty.txt": b"",
    "star.txt": "Звезда ★ $урон\n".encode(),
    "large.txt": ("Огонь наносит DMG ед. урона всем врагам в области.\n" * 1500).encode(),
    # --vars files
    "defaults.vars": "$урон=75\n\n$мана=90\n$никто=1\n".encode(),
    "order.vars": b"DMG=75\nDMG2=150\n",
    "bad.vars": b"ok=1\n=5\n",
    "series.vars": b"DMG=75/150/250\nCD=12/10/8\n",
    "cp1251.vars": "$урон=75\r\n$мана=90\r\n".encode("cp1251"),
    # tables
    "abilities.csv": ABILITIES.encode(),
    "comma.csv": COMMA.encode(),
    "tab.tsv": "id\ttext\t$урон\nt1\tТекст $урон\t5\nt2\t\"В\tкавычках $урон\"\t6\n".encode(),
    "cr.csv": "id;text;$урон\rr1;Текст $урон\rr2;Ещё $урон;9\r".encode(),
    "bom.csv": b"\xef\xbb\xbf" + STRIKES.encode(),
    "cp1251.csv": STRIKES.encode("cp1251"),
    "utf16le-bom.csv": utf16(STRIKES, "le", True),
    "utf16be-bom.csv": utf16(STRIKES, "be", True),
    "utf16le.csv": utf16(STRIKES, "le", False),
    "utf16be.csv": utf16(STRIKES, "be", False),
    "levels.csv": LEVELS.encode(),
    "levels-mixed.csv": LEVELS_MIXED.encode(),
    "level-column.csv": "text;level\nУрон DMG;1\n".encode(),
    "problems.csv": PROBLEMS.encode(),
    "failed.csv": FAILED.encode(),
    "defaults.csv": DEFAULTS_TABLE.encode(),
    "control-keys.csv": CONTROL_KEYS.encode(),
    "many.csv": many_rows(1000, "").encode(),
    "many-levels.csv": many_rows(300, "1/2").encode(),
    "large.csv": large_cell_table(True).encode(),
    "large-plain.csv": large_cell_table(False).encode(),
    "rerun.csv": "id;text;result;bytes\nk;Текст;старый;3\n".encode(),
    "short.csv": b"id;text;$a;$b\nk1;$a $b;1\nk2;$a $b\n",
    "one-column.csv": "text\nПросто текст\nВторой\n".encode(),
    "text-column.csv": "id;описание;$x\nk;Текст $x;1\n".encode(),
    "ambiguous.csv": b"id,text;a\nk,x;1\n",
    "unclosed.csv": 'id;text\nk1;ok\nk2;"never closed\nk3;x\n'.encode(),
    "after-quote.csv": b'id;text\nk;"x"y\n',
    "bad-utf8.csv": b"id;text\nk1;ok\nk2;\xff\xfe bad\n",
    "header-only.csv": b"id;text\n",
    "empty.csv": b"",
    "star.csv": "id;text\nk1;Звезда ★\nk2;обычный\n".encode(),
    "star-header.csv": "id;★;text\nk;a;b\n".encode(),
    "folder/": None,
}
