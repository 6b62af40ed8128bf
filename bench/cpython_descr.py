"""The generator's three steps written with CPython's str methods, timed on
the files descr_bench_cli writes, for the speed comparison.

usage: python3 cpython_descr.py <input-dir> <runs> <result-file>

Prints each run's time and the median in ms, and writes the result as UTF-8.
Only the three steps are timed; reading and decoding the files is not, just as
descr_bench_cli does not time its own reading.
"""

import statistics
import sys
import time
from pathlib import Path

# The 17 Cyrillic letters with Latin look-alikes.
LOOK_ALIKES = {
    "а": "a", "А": "A", "е": "e", "о": "o", "р": "p", "с": "c",
    "Н": "H", "В": "B", "М": "M", "С": "C", "Х": "X", "х": "x",
    "К": "K", "О": "O", "Т": "T", "Р": "P", "Е": "E",
}
assert len(LOOK_ALIKES) == 17


def read_lf_ended(path):
    text = path.read_bytes().decode("utf-8")
    if text and not text.endswith("\n"):
        raise SystemExit(f"{path}: the last item is not ended by LF")
    return text.split("\n")[:-1]


def look_alikes_by_replace(text):
    for cyrillic, latin in LOOK_ALIKES.items():
        text = text.replace(cyrillic, latin)
    return text


TRANSLATION = str.maketrans(LOOK_ALIKES)


def look_alikes_by_translate(text):
    return text.translate(TRANSLATION)


def generate(lines, entries, replace_to_n, extend_descr, look_alikes):
    text = ("|n" if replace_to_n else "").join(lines)
    for entry in entries:
        name, _, value = entry.partition("=")
        if name:
            text = text.replace(name, value)
    if extend_descr:
        text = look_alikes(text)
    return text


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    folder, runs, result_path = Path(sys.argv[1]), int(sys.argv[2]), Path(sys.argv[3])
    lines = read_lf_ended(folder / "lines.txt")
    entries = read_lf_ended(folder / "entries.txt")
    options = (folder / "options.txt").read_text(encoding="utf-8")
    replace_to_n = "ReplaceToN=1" in options
    extend_descr = "ExtendDescr=1" in options

    # Of the two ways to swap the letters, CPython gets the quicker one.
    sample = ("|n".join(lines))[: 256 * 1024]
    costs = {}
    for way in (look_alikes_by_replace, look_alikes_by_translate):
        start = time.perf_counter()
        way(sample)
        costs[way] = time.perf_counter() - start
    look_alikes = min(costs, key=costs.get)
    assert look_alikes_by_replace(sample) == look_alikes_by_translate(sample)

    millis = []
    result = ""
    for run in range(runs):
        start = time.perf_counter()
        result = generate(lines, entries, replace_to_n, extend_descr, look_alikes)
        millis.append((time.perf_counter() - start) * 1000)
        print(f"run {run + 1}: {millis[-1]:.3f} ms")
    result_path.write_bytes(result.encode("utf-8"))
    print(f"letters swapped by {look_alikes.__name__}")
    print(f"median: {statistics.median(millis):.3f} ms")


if __name__ == "__main__":
    main()
