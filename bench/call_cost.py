#!/usr/bin/env python3
"""Processor time of whole runs of lorvane-cli, side by side with `cat` of the
same input or with another build of lorvane-cli, as medians of interleaved
runs. Each run's user and system time and its page faults come from the
kernel's accounting of the finished process (wait4).

usage: call_cost.py RUNS LORVANE_CLI [OTHER_CLI] -- ARGS...

Without OTHER_CLI, `cat INPUT` (the last of ARGS) is timed against
`LORVANE_CLI ARGS`; with it, the two builds of lorvane-cli run the same ARGS.
"""

import os
import statistics
import subprocess
import sys


def measure(command):
    with open(os.devnull, "wb") as sink:
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=sink, stderr=sink)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    return (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_minflt


def main():
    if "--" not in sys.argv or len(sys.argv) < 5:
        raise SystemExit(__doc__)
    split = sys.argv.index("--")
    runs = int(sys.argv[1])
    programs = sys.argv[2:split]
    args = sys.argv[split + 1:]
    if len(programs) == 1:
        commands = {"cat": ["cat", args[-1]], "lorvane-cli": [programs[0]] + args}
    else:
        commands = {"other": [programs[1]] + args, "lorvane-cli": [programs[0]] + args}
    times = {name: [] for name in commands}
    faults = {name: [] for name in commands}
    for name, command in commands.items():  # one untimed run each: caches warm
        measure(command)
    for _ in range(runs):
        for name, command in commands.items():
            ms, flt = measure(command)
            times[name].append(ms)
            faults[name].append(flt)
    for name in commands:
        print(f"{name:12} median {statistics.median(times[name]):7.3f} ms processor time, "
              f"{statistics.median(faults[name]):6.0f} page faults")
    base, ours = list(commands)
    ratios = [b / a if a > 0 else float("inf") for a, b in zip(times[base], times["lorvane-cli"])]
    print(f"lorvane-cli / {base}: {statistics.median(times['lorvane-cli']) / statistics.median(times[base]):.2f}x "
          f"(median of each pair's ratio {statistics.median(ratios):.2f}x)")


if __name__ == "__main__":
    main()
