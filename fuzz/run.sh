#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) into build/fuzz
# and runs each for a bounded time, then prints its executions and their rate.
#
#   fuzz/run.sh [seconds] [target...]     (default 60 seconds, every target)
#
# The targets: descr_fuzz (the generator against its reference), check_fuzz
# (the check leaves the result alone and sees the same either way),
# markup_fuzz (the markup reading against a reading of the tag rules, and read
# incrementally), rows_fuzz (rows together against each row alone),
# table_fuzz (the table reader and decoding in reads of every size) and
# map_strings_fuzz (the map's string table read, written back byte for byte,
# and read back with a string changed). Extra libFuzzer flags go in FUZZ_FLAGS.
#
# Each target's corpus lives in build/fuzz/corpus/<target> and grows from run
# to run; it starts from seeds written into build/fuzz/seeds/<target>. Inputs
# that break a check land in build/fuzz/artifacts/<target>-*.
set -euo pipefail

source "$(dirname "$0")/../scripts/lib/common.sh"
root="$LORVANE_ROOT"
build="$LORVANE_BUILD/fuzz"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(descr_fuzz check_fuzz markup_fuzz rows_fuzz table_fuzz map_strings_fuzz)

build_tool "$build" "${targets[*]}" -DLORVANE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Seeds, one folder per target (each target's source says how it reads its
# input): duplicate headers, tags cut at a line's end, odd-length cp1251 and
# UTF-16 files, quoted cells with line breaks, and the traps the check reports.
python3 - "$build/seeds" <<'PY'
import sys
from pathlib import Path

root = Path(sys.argv[1])
def seed(target, name, data):
    folder = root / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())
def parts(*items, sep=b"\0"):
    return sep.join(i.encode() if isinstance(i, str) else i for i in items)

# descr_fuzz: byte 0 the options (bit 0 ReplaceToN, bit 1 the portable search,
# bits 2..7 the chunk size less one), byte 1 the growth limit over the text's
# length (+ byte - 32), then the text and the entries separated by NUL; 01
# splits an entry into name and value; bits 0..1 of byte 1 also pick the
# separator of level series.
def generator(name, flags, limit, *items):
    seed("descr_fuzz", name, bytes([flags, limit]) + parts(*items))
generator("game", 1 | (15 << 2), 200, "|cffff0000Сила|r +15 к урону\r\nСкорость атаки: hp001\nhp001 и str_bonus001\n",
          "hp001\x0150", "str_bonus001=Оглушение", "урон_001\x01огнём")
generator("no_breaks", 0, 32, "Урон\nЗащита\r\r\nМана\r\n\n", "Урон=Сила", "=без имени", "без равенства")
generator("growth", 1 | (3 << 2), 40, "a" * 64, "a\x01aa", "aa=aaa", "b=c", "aa\x01a")
generator("chain", 1, 60, "x x", "x=yy", "y=zz=z", "z=x", "x=xx")
generator("bytes", 1 | (1 << 2), 32, b"\xd0\xd0\x90\xe0\xd1\x80\xd1", b"\xd0\x01\xd1", b"\x90=\x80")
generator("wide", 1 | (2 << 2), 64, "€ — 😀 中 Привет€😀", "€\x01евро", "😀=Оx", "中=", "Пр=€")
generator("levels", 1, 32, "Урон DMG, КД CD\nLVL", "DMG\x0175/150/250", "CD=8/7/6", "LVL=1/2/3")
generator("levels_broken", 0, 33, "DMG CD", "DMG\x0110\\15\\20", "CD=8\\\\6", "X=1\\2")
generator("near_miss", 2 | (7 << 2), 32, "ac" * 120 + "ac" * 20 + "xc", "ac" * 20 + "xc\x01!", "c=cc")

# check_fuzz: byte 0 the chunk size less one, then the text and the entries.
seed("check_fuzz", "eaten", bytes([2]) + parts("A|nB\n|cffffcc00Урон|r", "n=5", "r=1", "ffcc=2"))
seed("check_fuzz", "layout", bytes([0]) + parts("|сffffcc00Золото|r |т |к |x", "Z=|т"))
seed("check_fuzz", "inside", bytes([5]) + parts("Сила урона растёт {урон}а", "урон=75", "{урон}=1", "урон=80"))
seed("check_fuzz", "cut", bytes([1]) + parts("Урон: DMG/DMG2 Z", "Z=DMG2", "DMG=75", "DMG2=150", "DMG=1"))
seed("check_fuzz", "cut_at_line_end", bytes([3]) + parts("x |c\r\nffffcc00y|r|\n|", "y=|", "|=n"))

# markup_fuzz: the line itself.
seed("markup_fuzz", "tags", "|cffffcc00Урон|r|nx|C0000ff00y|R z|c12 |")
seed("markup_fuzz", "cut_at_line_end", "Урон |cffffcc0")
seed("markup_fuzz", "pipes", "|||n||r|c|C|cffffffff|")
seed("markup_fuzz", "typed_breaks", "a\r\n|cff00ff00b\rc\n\r|\nd\te|r\r")

# rows_fuzz: byte 0 the options, then the header, the fixed entries and the
# rows, separated by NUL; cells and entries separated by 02.
def rows(name, flags, header, fixed, *table):
    seed("rows_fuzz", name, bytes([flags]) + parts(parts(*header, sep=b"\x02"), parts(*fixed, sep=b"\x02"),
                                                   *[parts(*row, sep=b"\x02") for row in table]))
rows("duplicate_headers", 0, ["text", "DMG", "DMG2", "DMG2"], ["q=1"], ["DMG2 x", "75", "", "80"],
     ["DMG2 DMG q", "1", "2", ""], ["DMG", "", "", "3"])
rows("taken_over", 3, ["text", "DMG", "hp=x"], ["DMG=5", "DMG=6", "hp=1"], ["DMG hp", "", "7"], ["DMG hp", "9", ""],
     ["урон|nDMG", "", ""])
rows("tags_cut", 2, ["text", "n", "c"], [], ["A|nB |cffffcc00x|r", "5", ""], ["|c\r\nffffffff", "", "1"])

# table_fuzz: byte 0 the declared encoding (bits 0-1: UTF-8, cp1251, UTF-16LE,
# UTF-16BE) and the separator (bits 2-3: found, ',', ';', tab); then the file.
def utf16le(text): return text.encode("utf-16-le")
seed("table_fuzz", "quoted_breaks", b"\x00" + 'text,DMG\r\n"a\r\nb",1\r\n"x""y",2\n"open'.encode())
seed("table_fuzz", "duplicate_headers", b"\x00" + "text;DMG;DMG\n1;2;3\n;;\n".encode())
seed("table_fuzz", "cp1251_odd", b"\x01" + "a;b\r\n".encode() + b"\xc6\xb8;\xe0\r\n\xe0")
seed("table_fuzz", "cp1251_looks_utf8", b"\x01" + "a;b\r\nЖё;x\r\n".encode())
seed("table_fuzz", "utf16_odd", b"\x02" + utf16le('text;DMG\n"a\nb";1\n') + b"\x00")
seed("table_fuzz", "utf16_no_mark", b"\x00" + utf16le("text;DMG\n1;2\n"))
seed("table_fuzz", "utf16be_marked", b"\x03" + "\ufefftext\tx\n".encode("utf-16-be"))

# map_strings_fuzz: byte 0 the declared encoding (bits 0-1, as table_fuzz) and
# a number (bits 2-7) that picks the string changed; then the file.
def strings(name, flags, text):
    seed("map_strings_fuzz", name, bytes([flags]) + (text if isinstance(text, bytes) else text.encode()))
strings("editor", 1 << 2, "\ufeffSTRING 62\r\n// Abilities: A06G (Покой), Researchubertip (Tooltip - Learn - Extended)"
        "\r\n{\r\nПризывает|n|cffffcc001-й уровень:|r\r\n\r\nвторая\r\n}\r\n\r\nSTRING 63\r\n{\r\n}\r\n")
strings("odd_lines", 3 << 2, "// note\n\nSTRING 1\r\n{\na\r\nb\rc\n}\r\n \t\nSTRING 1\r{\r\r}\r// end\n")
strings("braces", 2 << 2, "STRING 007  \n\n// x\n{ \n{\n}x\n }\nSTRING x\n} \t\nSTRING 2\n{\n\n}")
strings("unclosed", 0, "STRING 1\n{\nтекст\nSTRING 2\n{\n}\n")
strings("cp1251", 1 | (5 << 2), b"STRING 1\r\n{\r\n\xd3\xf0\xee\xed \x98\r\n}\r\nSTRING 2\r\n{\r\n\xe0\r\n}\r\n")
strings("utf16be", 3, "STRING 1\r\n{\r\nУрон\r\n}\r\n".encode("utf-16-be"))
strings("utf16le_marked", 4, "\ufeffSTRING 1\n{\n😀\n}\n".encode("utf-16-le"))
PY

status=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/artifacts"
    log="$build/last_run_$target.log"
    set +e
    dict=()
    [ "$target" = descr_fuzz ] || [ "$target" = check_fuzz ] && dict=(-dict="$root/fuzz/descr.dict")
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 "${dict[@]}" \
        -artifact_prefix="$build/artifacts/$target-" ${FUZZ_FLAGS:-} \
        "$build/corpus/$target" "$build/seeds/$target" >"$log" 2>&1
    code=$?
    set -e
    [ $code -eq 0 ] || status=$code
    grep -E 'Test unit written|deadly signal|ERROR|SUMMARY' "$log" | head -5 || true
    executions="$(awk '/stat::number_of_executed_units/ {print $2}' "$log")"
    echo "$target: exit $code, executions: $executions ($(awk -v n="${executions:-0}" -v s="$seconds" \
        'BEGIN { printf "%.0f", n / s }')/s)"
done
exit "$status"
