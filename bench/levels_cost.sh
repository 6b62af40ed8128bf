#!/usr/bin/env bash
# Times lorvane-cli --table on a table of abilities with N levels against the
# same table with plain values, taking turns, and prints the medians and
# their ratio: entries are prepared once per row, so N levels should cost no
# more than N plain rows. Also times the plain table with --levels (every row
# one level) against it without.
#
#   bench/levels_cost.sh [runs] [levels] [rows]      (default 5, 3, 100000)
#
# The plain table is bench/make_cli_table.py's; in the levels table each of
# its numeric cells n becomes the series n/2n/.../Nn.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench"
runs="${1:-5}"
levels="${2:-3}"
rows="${3:-100000}"
python="${PYTHON:-python3}"

cmake -S "$root" -B "$build" -DLORVANE_BENCH=ON -DLORVANE_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target lorvane-cli -j2 >/dev/null
cli="$build/cli/lorvane-cli"

work="$build/cli_levels"
mkdir -p "$work"
"$python" "$root/bench/make_cli_table.py" "$work" "$rows"
"$python" - "$work/table.csv" "$work/levels.csv" "$levels" <<'PY'
import csv, io, sys
source, target, levels = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(source, encoding="utf-8-sig", newline="") as f:
    table = list(csv.reader(f, delimiter=";"))
for row in table[1:]:
    for i in range(2, len(row)):
        if row[i].isdigit():
            row[i] = "/".join(str(int(row[i]) * k) for k in range(1, levels + 1))
out = io.StringIO(newline="")
csv.writer(out, delimiter=";", lineterminator="\r\n").writerows(table)
with open(target, "wb") as f:
    f.write(b"\xef\xbb\xbf" + out.getvalue().encode("utf-8"))
PY

now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
run_ms() {
    local start end
    start=$(now)
    "$cli" --table "$@" --key id --vars "$work/vars.txt" -n -x >"$work/out.csv" 2>"$work/out.err" || true
    end=$(now)
    echo $(((end - start) / 1000000))
}
plain_ms=()
plain_levels_ms=()
levels_ms=()
echo "== $runs runs each, taking turns; $rows rows, $levels levels"
for run in $(seq "$runs"); do
    plain_ms+=($(run_ms "$work/table.csv"))
    plain_levels_ms+=($(run_ms "$work/table.csv" --levels))
    levels_ms+=($(run_ms "$work/levels.csv" --levels))
    echo "run $run: plain ${plain_ms[-1]} ms, plain with --levels ${plain_levels_ms[-1]} ms," \
        "$levels levels ${levels_ms[-1]} ms"
done
plain=$(median "${plain_ms[@]}")
plain_levels=$(median "${plain_levels_ms[@]}")
with_levels=$(median "${levels_ms[@]}")
awk -v p="$plain" -v pl="$plain_levels" -v l="$with_levels" -v n="$levels" 'BEGIN {
    printf "median: plain %d ms, plain with --levels %d ms, %d levels %d ms\n", p, pl, n, l
    printf "--levels on plain rows / plain: %.2f\n", pl / p
    printf "%d-level rows / plain rows: %.2f (%.2f per level)\n", n, l / p, l / p / n
}'
