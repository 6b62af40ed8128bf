#!/usr/bin/env bash
# The most memory lorvane-cli takes (maximum resident set, /usr/bin/time -v)
# on a table whose one cell is about 39 MB, without levels, with one level
# and with three: a row of N levels should hold little more than the row
# without levels plus its N results.
#
#   bench/level_memory.sh [LORVANE_CLI ...]   (default: build/native/cli/lorvane-cli)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -gt 0 ] || set -- "$root/build/native/cli/lorvane-cli"
work="$(mktemp -d "${TMPDIR:-/tmp}/lorvane-level-memory.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# 39 MB of «Урон DMG ед. » (17 bytes) in one unquoted cell.
python3 - "$work/cell.csv" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="utf-8", newline="") as out:
    out.write("id;text\n1;" + "Урон DMG ед. " * (39_000_000 // 17) + "\n")
PY

for cli in "$@"; do
    echo "$cli"
    for run in "no levels|-v DMG=75" "one level|--levels -v DMG=75" "three levels|--levels -v DMG=75/150/250" \
               "three levels and learn|--levels --learn -v DMG=75/150/250"; do
        name="${run%%|*}"
        # shellcheck disable=SC2086
        /usr/bin/time -v -o "$work/time.txt" "$cli" --table "$work/cell.csv" -o "$work/out.csv" ${run#*|} \
            2>/dev/null || true
        kib=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt")
        printf '  %-24s max resident %5d MiB\n' "$name" $((kib / 1024))
    done
done
