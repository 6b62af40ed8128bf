#!/usr/bin/env bash
# The most memory lorvane-cli takes (maximum resident set, from /usr/bin/time -v)
# on the inputs that test its bounds: a table whose one cell is 1 GiB, the same
# text as one description, and a 300 MB table whose third row opens a quote
# that is never closed. Each input is written to a temporary folder, run
# once and deleted before the next is made.
#
#   bench/cli_memory.sh [LORVANE_CLI]   (default: build/native/cli/lorvane-cli)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cli="$(realpath "${1:-$root/build/native/cli/lorvane-cli}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/lorvane-memory.XXXXXX")"
trap 'rm -rf "$work"' EXIT
gib=$((1024 * 1024 * 1024))

# measure NAME ARGS...: one run, its exit status, its maximum resident set and time.
measure() {
    local name="$1"
    shift
    local status=0
    /usr/bin/time -v -o "$work/time.txt" "$cli" "$@" >/dev/null 2>"$work/err.txt" || status=$?
    local kib seconds
    kib=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$work/time.txt")
    seconds=$(sed -n 's/^\s*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
    printf '%-44s status %d, max resident %6d MiB, %s\n' "$name" "$status" $((kib / 1024)) "$seconds"
    sed -n '1,2p' "$work/err.txt" | cut -c1-200 | sed 's/^/    /'
}

# The cell, unquoted and quoted, then the same bytes as one description.
{
    printf 'id;text\n1;'
    head -c "$gib" /dev/zero | tr '\0' 'a'
    printf '\n'
} >"$work/cell.csv"
measure "1 GiB cell, unquoted" --table "$work/cell.csv" -o "$work/out.csv"
rm -f "$work/cell.csv" "$work/out.csv"
head -c "$gib" /dev/zero | tr '\0' 'a' >"$work/line.txt"
measure "1 GiB line, one description" "$work/line.txt" -o "$work/out.txt"
rm -f "$work/line.txt" "$work/out.txt"

# 300 MB of ordinary rows after a quote opened in row 3 and never closed.
python3 - "$work/open.csv" <<'EOF'
import sys
row = "%d;Строка номер %d, обычная, с запятыми и точками; ничего особенного\n"
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write("id;text\n1;первая\n2;\"открыта и не закрыта\n")
    size, n = 0, 3
    while size < 300 * 1000 * 1000:
        line = row % (n, n)
        out.write(line)
        size += len(line.encode())
        n += 1
EOF
measure "300 MB table, quote open from row 3" --table "$work/open.csv"
rm -f "$work/open.csv"
