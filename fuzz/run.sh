#!/usr/bin/env bash
# Builds descr_fuzz with clang (libFuzzer, ASan, UBSan) into build/fuzz and runs
# it for a bounded time, then prints the number of executions and their rate.
#
#   fuzz/run.sh [seconds] [extra libFuzzer flags...]     (default 60 seconds)
#
# The corpus lives in build/fuzz/corpus and grows from run to run; it starts
# from seeds written into build/fuzz/seeds. Inputs that break a check land in
# build/fuzz/artifacts/.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
seconds="${1:-60}"
shift || true

cmake -S "$root" -B "$build" -DLORVANE_FUZZ=ON -DLORVANE_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target descr_fuzz -j2 >/dev/null

# Seeds: byte 0 holds the options (bit 0 ReplaceToN, bit 1 the portable
# search, bits 2..7 the chunk size less one), byte 1 the growth limit over the
# text's length (+ byte - 32), then the text and the entries separated by NUL;
# 01 splits an entry into name and value; bits 0..1 of byte 1 also pick the
# separator of level series.
mkdir -p "$build/seeds" "$build/corpus" "$build/artifacts"
python3 - "$build/seeds" <<'PY'
import sys
from pathlib import Path

seeds = Path(sys.argv[1])
def seed(name, flags, limit, text, *entries):
    parts = [text.encode() if isinstance(text, str) else text]
    parts += [e.encode() if isinstance(e, str) else e for e in entries]
    (seeds / name).write_bytes(bytes([flags, limit]) + b"\0".join(parts))

seed("game", 1 | (15 << 2), 200, "|cffff0000Сила|r +15 к урону\r\nСкорость атаки: hp001\nhp001 и str_bonus001\n",
     "hp001\x0150", "str_bonus001=Оглушение", "урон_001\x01огнём")
seed("no_breaks", 0, 32, "Урон\nЗащита\r\r\nМана\r\n\n", "Урон=Сила", "=без имени", "без равенства")
seed("growth", 1 | (3 << 2), 40, "a" * 64, "a\x01aa", "aa=aaa", "b=c", "aa\x01a")
seed("chain", 1, 60, "x x", "x=yy", "y=zz=z", "z=x", "x=xx")
seed("bytes", 1 | (1 << 2), 32, b"\xd0\xd0\x90\xe0\xd1\x80\xd1", b"\xd0\x01\xd1", b"\x90=\x80")
seed("wide", 1 | (2 << 2), 64, "€ — 😀 中 Привет€😀", "€\x01евро", "😀=Оx", "中=", "Пр=€")
seed("levels", 1, 32, "Урон DMG, КД CD\nLVL", "DMG\x0175/150/250", "CD=8/7/6", "LVL=1/2/3")
seed("levels_broken", 0, 33, "DMG CD", "DMG\x0110\\15\\20", "CD=8\\\\6", "X=1\\2")
seed("near_miss", 2 | (7 << 2), 32, "ac" * 120 + "ac" * 20 + "xc", "ac" * 20 + "xc\x01!", "c=cc")
PY

log="$build/last_run.log"
set +e
"$build/fuzz/descr_fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 \
    -dict="$root/fuzz/descr.dict" -artifact_prefix="$build/artifacts/" "$@" \
    "$build/corpus" "$build/seeds" 2>&1 | tee "$log" | grep -E '^(INFO: (Seed|Loaded|seed corpus)|#[0-9]+\s+(INITED|DONE)|==|SUMMARY)'
status=${PIPESTATUS[0]}
set -e
tail -n 30 "$log" | grep -E 'Test unit written|deadly signal|ERROR' || true
executions="$(awk '/stat::number_of_executed_units/ {print $2}' "$log")"
echo "executions: $executions ($(awk -v n="${executions:-0}" -v s="$seconds" 'BEGIN { printf "%.0f", n / s }')/s)"
exit "$status"
