#!/usr/bin/env bash
# Times the generator on a benchmark input (the large one unless another is
# named) against the same three steps written with CPython's str.replace,
# checks that both give byte-identical results, and ends with the line
# "speed-up over CPython: N.Nx".
#
#   bench/compare_cpython.sh [runs] [input]   (default 5 runs, the median
#                                               counts; input as descr_bench_cli
#                                               takes it, default large)
#
# Builds descr_bench_cli into build/bench (Release) first, so it works from a
# fresh clone.
set -euo pipefail

source "$(dirname "$0")/../scripts/lib/common.sh"
root="$LORVANE_ROOT"
build="$LORVANE_BUILD/bench"
runs="${1:-5}"
input="${2:-large}"
python="${PYTHON:-python3}"

build_tool "$build" descr_bench_cli -DLORVANE_BENCH=ON

work="$build/cpython_compare"
rm -rf "$work"
mkdir -p "$work"
cli="$build/bench/descr_bench_cli"

"$cli" write "$input" "$work/input"

echo "== Lorvane ($runs runs)"
"$cli" time "$work/input" "$runs" "$work/lorvane.txt" | tee "$work/lorvane.log"
echo "== CPython $("$python" -c 'import platform; print(platform.python_version())') ($runs runs)"
"$python" "$root/bench/cpython_descr.py" "$work/input" "$runs" "$work/cpython.txt" | tee "$work/cpython.log"

if ! cmp -s "$work/lorvane.txt" "$work/cpython.txt"; then
    echo "the results differ: $work/lorvane.txt and $work/cpython.txt" >&2
    cmp "$work/lorvane.txt" "$work/cpython.txt" >&2 || true
    exit 1
fi
echo "results byte-identical ($(wc -c <"$work/lorvane.txt") bytes)"

lorvane_ms="$(awk '/^median:/ {print $2}' "$work/lorvane.log")"
cpython_ms="$(awk '/^median:/ {print $2}' "$work/cpython.log")"
awk -v l="$lorvane_ms" -v p="$cpython_ms" \
    'BEGIN { printf "median: Lorvane %.1f ms, CPython %.1f ms\nspeed-up over CPython: %.1fx\n", l, p, p / l }'
