#!/usr/bin/env python3
"""Runs the same commands with two builds of lorvane-cli and compares what
each wrote: exit status, standard output, standard error and every file left
in the command's folder (output tables, --problems tables, --html pages, and
the inputs, which must stay as they were). Each command runs in a fresh
folder holding the small inputs it names (cli_compare/fixtures.py); the
commands are the table in cli_compare/commands.py.

usage: compare_cli.py OLD NEW [--diff] [--only TEXT] [--list]

Prints a line per command that differs, naming what differs, then all the
differences grouped by kind. Exits 0 when every command gave the same, 1
when some differ, 2 on a wrong command line. The same program as OLD and NEW
must give 0: the results depend on nothing but the build.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile

from cli_compare.commands import all_commands
from cli_compare.differences import differences
from cli_compare.report import print_by_kind, print_command
from cli_compare.runs import run_command


def program_path(path):
    resolved = os.path.abspath(path)
    if not (os.path.isfile(resolved) and os.access(resolved, os.X_OK)):
        raise argparse.ArgumentTypeError(f"{path} is not an executable file")
    return resolved


def parse_arguments():
    parser = argparse.ArgumentParser(description="Compare what two builds of lorvane-cli write.")
    parser.add_argument("old", type=program_path, metavar="OLD", help="the earlier lorvane-cli")
    parser.add_argument("new", type=program_path, metavar="NEW", help="the lorvane-cli to check against it")
    parser.add_argument("--diff", action="store_true", help="show a short unified diff of each difference")
    parser.add_argument("--only", metavar="TEXT", help="run only the commands whose name holds TEXT")
    parser.add_argument("--list", action="store_true", help="list the commands and run nothing")
    return parser.parse_args()


def list_commands(commands):
    for command in commands:
        stdin = f"   < {command.stdin}" if command.stdin else ""
        print(f"{command.name}:  lorvane-cli {' '.join(command.args)}{stdin}")
    print(f"{len(commands)} commands")


def compare(old, new, commands, with_diff):
    """Both builds run each command in the same folder path, emptied between
    them; returns the commands that differ with their differences."""
    root = tempfile.mkdtemp(prefix="lorvane-compare-")
    differing = []
    try:
        for command in commands:
            folder = os.path.join(root, "run")
            found = differences(run_command(old, command, folder), run_command(new, command, folder))
            if found:
                differing.append((command.name, found))
                print_command(command.name, found, with_diff)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return differing


def main():
    # Stopped by a signal, the script still removes its temporary folder.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    args = parse_arguments()
    commands = [command for command in all_commands() if not args.only or args.only in command.name]
    if args.list:
        list_commands(commands)
        return 0
    print(f"OLD {args.old}\nNEW {args.new}\n{len(commands)} commands", flush=True)
    differing = compare(args.old, args.new, commands, args.diff)
    if differing:
        print_by_kind(differing)
        print(f"\n{len(differing)} of {len(commands)} commands differ")
        return 1
    print(f"all {len(commands)} commands gave the same status, output, errors and files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
