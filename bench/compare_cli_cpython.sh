#!/usr/bin/env bash
# Times lorvane-cli --table on a 100,000-row spreadsheet table against the same
# run written plainly with CPython's csv module and str.replace, checks that
# both write byte-identical tables, and ends with the line
# "table speed-up over CPython: N.Nx" (the ratio of the median whole runs).
#
#   bench/compare_cli_cpython.sh [runs]      (default 5; the two take turns)
#
# Builds lorvane-cli into build/bench (Release) and writes the table from fixed
# seeds (bench/make_cli_table.py) first, so it works from a fresh clone.
set -euo pipefail

source "$(dirname "$0")/../scripts/lib/common.sh"
root="$LORVANE_ROOT"
build="$LORVANE_BUILD/bench"
runs="${1:-5}"
python="${PYTHON:-python3}"

build_tool "$build" lorvane-cli -DLORVANE_BENCH=ON
cli="$build/cli/lorvane-cli"

work="$build/cli_table"
mkdir -p "$work"
"$python" "$root/bench/make_cli_table.py" "$work"
rm -f "$work/lorvane.csv" "$work/cpython.csv"

now() { date +%s%N; }
lorvane_ms=()
cpython_ms=()
echo "== $runs runs each, taking turns; CPython $("$python" -c 'import platform; print(platform.python_version())')"
for run in $(seq "$runs"); do
    start=$(now)
    # Both write the table as plain writes: -o would add the flush to disk
    # that makes its replacing of the file safe, which CPython's open() does not.
    # With the check on, as by default; its warnings (the table leaves some
    # cells empty) go to a file rather than the terminal.
    "$cli" --table "$work/table.csv" --key id --vars "$work/vars.txt" -n -x >"$work/lorvane.csv" 2>"$work/lorvane.err"
    middle=$(now)
    "$python" "$root/bench/cpython_table.py" "$work/table.csv" "$work/vars.txt" "$work/cpython.csv"
    end=$(now)
    lorvane_ms+=($(((middle - start) / 1000000)))
    cpython_ms+=($(((end - middle) / 1000000)))
    echo "run $run: lorvane-cli ${lorvane_ms[-1]} ms, CPython ${cpython_ms[-1]} ms"
done

if ! cmp -s "$work/lorvane.csv" "$work/cpython.csv"; then
    echo "the tables differ: $work/lorvane.csv and $work/cpython.csv" >&2
    cmp "$work/lorvane.csv" "$work/cpython.csv" >&2 || true
    exit 1
fi
echo "tables byte-identical ($(wc -c <"$work/lorvane.csv") bytes); the check's warnings: $(wc -l <"$work/lorvane.err") lines"

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
lorvane=$(median "${lorvane_ms[@]}")
cpython=$(median "${cpython_ms[@]}")
awk -v l="$lorvane" -v p="$cpython" -v cores="$(nproc)" \
    'BEGIN { printf "median: lorvane-cli %d ms (%d cores), CPython %d ms\ntable speed-up over CPython: %.1fx\n", l, cores, p, p / l }'
