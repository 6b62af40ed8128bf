#!/usr/bin/env bash
# Times lorvane-cli --wts on a 3 MB string table made of public maps' real
# strings (tests/cli/data/map_strings/, renumbered), checked and written back
# with --fit 1023, against python3 only reading the same file and splitting
# it into its strings. The two take turns; the medians and their ratio are
# printed.
#
#   bench/map_strings_cost.sh [runs] [megabytes]      (default 7, 3)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench"
runs="${1:-7}"
megabytes="${2:-3}"
python="${PYTHON:-python3}"

cmake -S "$root" -B "$build" -DLORVANE_BENCH=ON -DLORVANE_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target lorvane-cli -j2 >/dev/null
cli="$build/cli/lorvane-cli"
work="$build/map_strings"
mkdir -p "$work"

# The fixtures' strings, over and over with new numbers, as the editor
# writes the file: a mark and CR LF.
"$python" - "$root/tests/cli/data/map_strings" "$work/war3map.wts" "$megabytes" <<'PY'
import glob, os, re, sys
folder, target, megabytes = sys.argv[1], sys.argv[2], float(sys.argv[3])
entries = []
for name in sorted(glob.glob(os.path.join(folder, "*.wts"))):
    with open(name, encoding="utf-8") as f:
        entries += re.findall(r"STRING \d+\n((?://[^\n]*\n)*\{\n.*?\n\})", f.read(), re.S)
out, size, number = [], 0, 0
while size < megabytes * 1_000_000:
    entry = f"STRING {number}\n{entries[number % len(entries)]}\n\n"
    out.append(entry)
    size += len(entry.encode("utf-8"))
    number += 1
with open(target, "wb") as f:
    f.write(b"\xef\xbb\xbf" + "".join(out).replace("\n", "\r\n").encode("utf-8"))
PY
# The plainest reading: line by line, a string from its "{" to its "}".
cat >"$work/split.py" <<'PY'
import sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    lines = f.read().splitlines()
strings, text, number = [], None, None
for line in lines:
    if text is None:
        if line.startswith("STRING "):
            number = int(line[7:])
        elif line == "{":
            text = []
    elif line == "}":
        strings.append((number, "\n".join(text)))
        text = None
    else:
        text.append(line)
print(len(strings))
PY

now() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ours=() theirs=()
for _ in $(seq "$runs"); do
    start=$(now)
    "$cli" --wts "$work/war3map.wts" --fit 1023 -o "$work/out.wts" 2>/dev/null || true
    ours+=($((($(now) - start) / 1000000)))
    start=$(now)
    "$python" "$work/split.py" "$work/war3map.wts" >/dev/null
    theirs+=($((($(now) - start) / 1000000)))
done
echo "table: $(wc -c <"$work/war3map.wts") bytes, $("$python" "$work/split.py" "$work/war3map.wts") strings"
m_ours=$(median "${ours[@]}")
m_theirs=$(median "${theirs[@]}")
echo "lorvane-cli --wts --fit 1023 -o: median $m_ours ms (${ours[*]})"
echo "python3 read and split:          median $m_theirs ms (${theirs[*]})"
awk -v a="$m_ours" -v b="$m_theirs" 'BEGIN { printf "ratio lorvane-cli / python3: %.2f\n", a / b }'
