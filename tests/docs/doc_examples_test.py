#!/usr/bin/env python3
"""Runs every lorvane-cli example of the README and the guide and compares
what it prints with what the document shows, so that neither can drift from
the program.

The convention, as both documents state it:
- A fenced block marked `sh` (README) or `cmd` (guide) holds commands, one a
  line, each beginning with `lorvane-cli` or `lorvane-cli.exe`. They are run
  in order with the native build, in a folder of their own that holds the
  example table as `docs/cli-example.csv` and as `cli-example.csv`, and with
  the files the document gives as inputs.
- The `text` block that follows a command block (with only prose between) is
  what its commands print: standard output, then standard error. When no such
  block follows, they must print nothing.
- A marker comment on the line before a block says more:
  `<!-- not run -->` before a command block that is not an example (build
  commands, syntax lines); `<!-- status: N -->` before an output block whose
  last command exits with N (otherwise every command must exit with 0);
  `<!-- input: NAME [ENCODING] -->` before a `text` block that is a file the
  reader makes, written here before the commands after it run;
  `<!-- file: NAME [ENCODING] -->` before a `text` block that shows lines of
  a file (an input that exists, or one the commands before it wrote): the
  file must hold those lines, one after another.
  ENCODING is a Python codec name (utf-8 when not given); line endings are
  compared as LF.

The guide's sections are one document, run in one folder in the order of their
file names. Commands take no shell syntax: arguments are split as a POSIX
shell splits them, quotes included.

usage: doc_examples_test.py LORVANE_CLI SOURCE_DIR
"""

import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

COMMAND_LANGS = ("sh", "cmd")
PROGRAM_NAMES = ("lorvane-cli", "lorvane-cli.exe")
FENCE = re.compile(r"^(\s*)(```+)\s*([\w-]*)\s*$")
MARKER = re.compile(r"^<!--\s*(not run|status:\s*\d+|input:\s*\S+(?:\s+\S+)?|file:\s*\S+(?:\s+\S+)?)\s*-->$")
ANY_COMMENT = re.compile(r"^<!--.*-->$")


class Block:
    def __init__(self, where, lang, text, marker):
        self.where, self.lang, self.text, self.marker = where, lang, text, marker

    def marked(self, kind):
        """The marker's argument when the block carries a marker of this kind, else None."""
        if self.marker and self.marker.split(":")[0] == kind:
            return self.marker.partition(":")[2].strip()
        return None


def read_blocks(path, label):
    """The fenced blocks of a Markdown file, with the marker on the line before each."""
    blocks, fence, lang, body, marker, start, previous, indent = [], None, "", [], None, 0, "", ""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        if fence is None:
            match = FENCE.match(line)
            if match:
                indent, fence, lang, body, start = match.group(1), match.group(2), match.group(3), [], number
                marker = MARKER.match(previous.strip())
                if not marker and ANY_COMMENT.match(previous.strip()) and "-->" in previous:
                    raise SystemExit(f"{label}:{number - 1}: unknown example marker {previous.strip()}")
                marker = marker.group(1) if marker else None
            if line.strip():
                previous = line
        elif line.strip() == fence:
            blocks.append(Block(f"{label}:{start}", lang, "\n".join(body), marker))
            fence, previous = None, ""
        else:
            body.append(line[len(indent):] if line.startswith(indent) else line)
    return blocks


class Runner:
    def __init__(self, program, folder):
        self.program, self.folder = program, folder
        self.failures = self.passes = 0
        self.pending = None  # (block, output, statuses) of commands whose output is still to be shown

    def report(self, ok, where, what, detail=""):
        if ok:
            self.passes += 1
            print(f"ok: {where}: {what}")
        else:
            self.failures += 1
            print(f"FAIL: {where}: {what}{detail}")

    def run_commands(self, block):
        output, statuses = "", []
        for line in block.text.split("\n"):
            if not line.strip():
                continue
            words = shlex.split(line)
            if words[0] not in PROGRAM_NAMES:
                self.report(False, block.where, line, f"\n  not a lorvane-cli command; a block that is not an "
                            f"example is marked <!-- not run --> on the line before it")
                continue
            done = subprocess.run([self.program, *words[1:]], cwd=self.folder, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=60)
            output += (done.stdout + done.stderr).decode("utf-8", errors="replace").replace("\r\n", "\n")
            statuses.append((line, done.returncode))
        self.pending = (block, output, statuses)

    def settle(self, shown=None, status=0):
        """Compares the pending commands' output and statuses with what the document shows."""
        if not self.pending:
            return
        block, output, statuses = self.pending
        self.pending = None
        expected = [0] * (len(statuses) - 1) + [status]
        for (line, got), wanted in zip(statuses, expected):
            self.report(got == wanted, block.where, f"{line} (exit status {wanted})",
                        "" if got == wanted else f"\n  exits with {got}")
        text = shown.text if shown else ""
        where = shown.where if shown else block.where
        what = "the output shown" if shown else "prints nothing, as no output is shown"
        same = output.rstrip("\n") == text.rstrip("\n")
        self.report(same, where, what, "" if same else f"\n  shown:\n{indent(text)}\n  printed:\n{indent(output)}")

    def file_block(self, block, kind):
        name, _, encoding = block.marked(kind).partition(" ")
        path = os.path.join(self.folder, name)
        encoding = encoding or "utf-8"
        if kind == "input":
            with open(path, "w", encoding=encoding, newline="\n") as f:
                f.write(block.text + "\n")
            return
        if not os.path.isfile(path):
            self.report(False, block.where, f"the file {name}", " does not exist")
            return
        with open(path, encoding=encoding, newline="") as f:
            content = f.read().replace("\r\n", "\n").replace("\r", "\n")
        holds = ("\n" + block.text + "\n") in ("\n" + content + "\n")
        self.report(holds, block.where, f"the file {name} holds the lines shown",
                    "" if holds else f"\n  shown:\n{indent(block.text)}\n  the file:\n{indent(content)}")

    def run(self, blocks):
        for block in blocks:
            if block.lang in COMMAND_LANGS:
                self.settle()
                if block.marker != "not run":
                    self.run_commands(block)
            elif block.lang == "text" and (block.marked("input") is not None or block.marked("file") is not None):
                self.settle()
                self.file_block(block, "input" if block.marked("input") is not None else "file")
            elif block.lang == "text" and self.pending:
                status = block.marked("status")
                self.settle(block, int(status) if status else 0)
            elif block.marker:
                self.report(False, block.where, f"<!-- {block.marker} -->", " marks a block it does not apply to")
        self.settle()


def indent(text):
    return "\n".join("    " + line for line in text.rstrip("\n").split("\n"))


def run_document(program, source, label, files):
    blocks = []
    for path in files:
        blocks += read_blocks(path, os.path.relpath(path, source))
    with tempfile.TemporaryDirectory(prefix="lorvane-examples-") as folder:
        os.makedirs(os.path.join(folder, "docs"))
        for target in ("docs/cli-example.csv", "cli-example.csv"):
            shutil.copyfile(os.path.join(source, "docs", "cli-example.csv"), os.path.join(folder, target))
        runner = Runner(program, folder)
        runner.run(blocks)
    print(f"{label}: {runner.passes} passed, {runner.failures} failed")
    return runner.failures


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    guide = sorted(glob.glob(os.path.join(source, "docs", "guide", "*.md")))
    failures = run_document(program, source, "README.md", [os.path.join(source, "README.md")])
    failures += run_document(program, source, "the guide", guide)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
