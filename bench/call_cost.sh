#!/usr/bin/env bash
# What one call of lorvane-cli costs, as build scripts call it once per
# string: processor time (user and system) and page faults of whole runs,
# medians of interleaved runs (bench/call_cost.py).
#
#   bench/call_cost.sh [runs] [other-lorvane-cli]     (default 200 runs)
#
# Prints a one-line call against `cat` of the same file. With another build
# of lorvane-cli, also that build against this one on the same one-line call
# and on a 1 MiB description with 1,000 entries from --vars (fewer runs).
# Builds lorvane-cli into build/bench (Release) first.
set -euo pipefail

source "$(dirname "$0")/../scripts/lib/common.sh"
root="$LORVANE_ROOT"
build="$LORVANE_BUILD/bench"
runs="${1:-200}"
other="${2:-}"
python="${PYTHON:-python3}"

build_tool "$build" lorvane-cli -DLORVANE_BENCH=ON
cli="$build/cli/lorvane-cli"

work="$build/call_cost"
mkdir -p "$work"
printf '%s\n' 'Огонь: $урон' >"$work/one.txt"
"$python" - "$work" <<'PY'
import random, sys
folder = sys.argv[1]
rng = random.Random(7)
words = ["Огненный", "шар", "наносит", "урон", "всем", "врагам", "|cffff8c00", "|r", "мана"]
lines, size = [], 0
while size < 1 << 20:
    line = " ".join(rng.choice(words) if rng.random() > 0.1 else f"$v{rng.randrange(1000)}" for _ in range(12))
    lines.append(line)
    size += len(line.encode()) + 1
with open(f"{folder}/large.txt", "w", encoding="utf-8") as out:
    out.write("\n".join(lines))
with open(f"{folder}/vars.txt", "w", encoding="utf-8") as out:
    out.write("\n".join(f"$v{i}=значение {i}" for i in range(1000)))
PY

one=(-v '$урон=сто' -n -x "$work/one.txt")
large=(--vars "$work/vars.txt" -n -x "$work/large.txt")
echo "== a one-line call against cat, $runs runs each"
"$python" "$root/bench/call_cost.py" "$runs" "$cli" -- "${one[@]}"
if [ -n "$other" ]; then
    echo "== against $other: the one-line call"
    "$python" "$root/bench/call_cost.py" "$runs" "$cli" "$other" -- "${one[@]}"
    echo "== against $other: a 1 MiB description, 1,000 entries"
    "$python" "$root/bench/call_cost.py" 30 "$cli" "$other" -- "${large[@]}"
fi
