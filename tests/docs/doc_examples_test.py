#!/usr/bin/env python3
"""Runs every lorvane-cli example of the README and the guide and compares
what it prints with what the document shows, so that neither can drift from
the program.

The convention, as both documents state it:
- A fenced block marked `sh` (README), `cmd` or `powershell` (guide) holds
  commands, one a line, each beginning with the program's name as that shell
  needs it: `lorvane-cli`, `lorvane-cli.exe` or `.\\lorvane-cli.exe`. They are
  run in order with the native build, in a folder of their own that holds the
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
file names. Commands take no shell syntax beyond quoting, and each block's
arguments are split the way its shell hands them to the program:
- `sh`: as a POSIX shell splits them.
- `cmd`: cmd.exe passes the line on as it is, and the program splits it with
  CommandLineToArgvW (cli/platform reads its arguments that way on Windows),
  so the line is split by those rules here. A character that cmd.exe itself
  may act on (`%`, and `& | < > ^ ( )` outside double quotes) makes the
  example fail: the test would not know what cmd does with it.
- `powershell`: the line is read as PowerShell reads a native command's
  arguments, for the part of its syntax that the examples need: bare words and
  words in single quotes, taken literally ('' is one quote). A `$`, `#`, `;`,
  backtick, double quote or other character that PowerShell reads as code
  makes the example fail rather than be guessed at. PowerShell then writes the
  values into one command line, putting double quotes around a value that
  holds a space or a tab (every PowerShell version does this for a value that
  is not empty and has no double quote or final backslash; other values are
  refused as not modelled), and the program splits that line with
  CommandLineToArgvW again. The test builds that line, splits it back and runs
  the program natively with the values that come out, so an example shows what
  the program gets in PowerShell, not what a POSIX shell would give it. The
  program's name is written `.\\lorvane-cli.exe` there, as PowerShell needs.
A table whose header is `| cmd | PowerShell |` shows the same command for both
shells, one row each, as inline code: both cells must hand the program the same
arguments, and the command must end with status 0 and write nothing on
standard error.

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

COMMAND_LANGS = ("sh", "cmd", "powershell")
PROGRAM_NAMES = {"sh": ("lorvane-cli",), "cmd": ("lorvane-cli.exe",), "powershell": (".\\lorvane-cli.exe",)}
FENCE = re.compile(r"^(\s*)(```+)\s*([\w-]*)\s*$")
MARKER = re.compile(r"^<!--\s*(not run|status:\s*\d+|input:\s*\S+(?:\s+\S+)?|file:\s*\S+(?:\s+\S+)?)\s*-->$")
ANY_COMMENT = re.compile(r"^<!--.*-->$")


class NotModelled(Exception):
    """A command line holds syntax whose effect this test does not model."""


def split_windows(line):
    """The words CommandLineToArgvW makes of a command line (after the
    program's name): white space outside double quotes separates; 2n
    backslashes before a quote give n and the quote opens or closes a quoted
    part, 2n+1 give n and a literal quote; other backslashes stay as they are."""
    words, word, quoted, has_word, i = [], "", False, False, 0
    while i < len(line):
        c = line[i]
        if c == "\\":
            run = len(line[i:]) - len(line[i:].lstrip("\\"))
            if line[i + run:i + run + 1] == '"':
                word += "\\" * (run // 2)
                if run % 2:
                    word += '"'
                    i += run + 1
                else:
                    i += run
                has_word = True
                continue
            word += "\\" * run
            i += run
            has_word = True
            continue
        if c == '"':
            if quoted and line[i + 1:i + 2] == '"':  # "" inside quotes: one quote
                word += '"'
                i += 2
                continue
            quoted = not quoted
            has_word = True
        elif c in " \t" and not quoted:
            if has_word:
                words.append(word)
            word, has_word = "", False
        else:
            word += c
            has_word = True
        i += 1
    if has_word:
        words.append(word)
    return words


def split_cmd(line):
    """The program's arguments for a line typed into cmd.exe."""
    quoted = False
    for c in line:
        if c == '"':
            quoted = not quoted
        elif c == "%" or (c in "&|<>^()" and not quoted):
            raise NotModelled(f"cmd.exe acts on {c!r} itself")
    return split_windows(line)


# What PowerShell reads as code in a bare word of a command's arguments, or
# whose effect there is not modelled here.
POWERSHELL_SPECIAL = set("$#;`\"'|&(){}@,<>[]") | {"\u2018", "\u2019", "\u201a", "\u201b",
                                                  "\u201c", "\u201d", "\u201e"}


def powershell_values(line):
    """The values PowerShell gives a native command for a line of bare words
    and words wholly in single quotes."""
    values, i = [], 0
    while i < len(line):
        if line[i] in " \t":
            i += 1
            continue
        if line[i] == "'":
            value, i = "", i + 1
            while True:
                end = line.find("'", i)
                if end < 0:
                    raise NotModelled("a single quote is not closed")
                value += line[i:end]
                if line[end + 1:end + 2] == "'":
                    value += "'"
                    i = end + 2
                    continue
                i = end + 1
                break
            if i < len(line) and line[i] not in " \t":
                raise NotModelled("a quoted word runs on into a bare one")
        else:
            end = i
            while end < len(line) and line[end] not in " \t":
                end += 1
            value, i = line[i:end], end
            special = sorted(set(value) & POWERSHELL_SPECIAL)
            if special:
                raise NotModelled(f"PowerShell reads {''.join(special)!r} in the bare word {value!r} as code")
            if value.startswith("-") and any(c in value for c in ".:"):
                raise NotModelled(f"PowerShell may split the bare word {value!r} at its '.' or ':'")
        values.append(value)
    return values


def powershell_command_line(values):
    """The command line PowerShell writes for a native program: a value that
    holds a space or a tab in double quotes, every other as it is. Empty
    values and values with double quotes are passed differently by
    PowerShell's versions and are not modelled."""
    parts = []
    for value in values:
        if '"' in value:
            raise NotModelled("PowerShell's versions pass a double quote differently")
        if value == "":
            raise NotModelled("Windows PowerShell 5.1 drops an empty value, later versions pass \"\"")
        if any(c in value for c in " \t"):
            if value.endswith("\\"):
                raise NotModelled("PowerShell's versions quote a value ending in a backslash differently")
            parts.append('"' + value + '"')
        else:
            parts.append(value)
    return " ".join(parts)


def split_powershell(line):
    """The program's arguments for a line typed into PowerShell: the values
    PowerShell makes of the words, through the command line it writes, as the
    program splits that line."""
    return split_windows(powershell_command_line(powershell_values(line)))


SPLITTERS = {"sh": shlex.split, "cmd": split_cmd, "powershell": split_powershell}


def program_arguments(lang, line):
    """The program's arguments for a command line of a block in `lang`, or
    raises NotModelled. The program's own name must begin the line."""
    words = line.split(None, 1)
    if not words or words[0] not in PROGRAM_NAMES[lang]:
        raise NotModelled(f"not a lorvane-cli command; {lang} examples begin with "
                          f"{' or '.join(PROGRAM_NAMES[lang])}, and a block that is not an example "
                          f"is marked <!-- not run --> on the line before it")
    return SPLITTERS[lang](words[1] if len(words) > 1 else "")


class Block:
    def __init__(self, where, lang, text, marker):
        self.where, self.lang, self.text, self.marker = where, lang, text, marker

    def marked(self, kind):
        """The marker's argument when the block carries a marker of this kind, else None."""
        if self.marker and self.marker.split(":")[0] == kind:
            return self.marker.partition(":")[2].strip()
        return None


class ShellTable:
    """A table of the same commands for cmd and for PowerShell: (place, cmd
    line, PowerShell line) for each row."""

    def __init__(self):
        self.rows = []


SHELL_TABLE_HEADER = re.compile(r"^\|\s*cmd\s*\|\s*PowerShell\s*\|\s*$")
SHELL_TABLE_ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|\s*`([^`]+)`\s*\|\s*$")


def read_blocks(path, label):
    """The fenced blocks of a Markdown file, with the marker on the line
    before each, and its tables of commands for both shells, in their order."""
    blocks, fence, lang, body, marker, start, previous, indent = [], None, "", [], None, 0, "", ""
    table = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        if fence is None and table is not None:
            if re.match(r"^\|[\s|:-]+\|\s*$", line):
                continue
            row = SHELL_TABLE_ROW.match(line)
            if row:
                table.rows.append((f"{label}:{number}", row.group(1), row.group(2)))
                continue
            if line.startswith("|"):
                raise SystemExit(f"{label}:{number}: a row of a cmd/PowerShell table is not two commands in `…`")
            table = None
        if fence is None and SHELL_TABLE_HEADER.match(line):
            table = ShellTable()
            blocks.append(table)
            continue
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
            try:
                arguments = program_arguments(block.lang, line)
            except (NotModelled, ValueError) as error:
                self.report(False, block.where, line, f"\n  {error}")
                continue
            done = self.execute(arguments)
            output += (done.stdout + done.stderr).decode("utf-8", errors="replace").replace("\r\n", "\n")
            statuses.append((line, done.returncode))
        self.pending = (block, output, statuses)

    def execute(self, arguments):
        return subprocess.run([self.program, *arguments], cwd=self.folder, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60)

    def shell_table(self, table):
        """A `| cmd | PowerShell |` table: each row's two commands hand the
        program the same arguments, and running them ends with status 0 and
        no word on standard error."""
        for where, cmd_line, powershell_line in table.rows:
            try:
                from_cmd = program_arguments("cmd", cmd_line)
                from_powershell = program_arguments("powershell", powershell_line)
            except (NotModelled, ValueError) as error:
                self.report(False, where, f"{cmd_line} | {powershell_line}", f"\n  {error}")
                continue
            same = from_cmd == from_powershell
            self.report(same, where, f"{cmd_line} and {powershell_line} give the program the same arguments",
                        "" if same else f"\n  cmd: {from_cmd}\n  PowerShell: {from_powershell}")
            done = self.execute(from_cmd)
            quiet = done.returncode == 0 and not done.stderr
            self.report(quiet, where, f"{cmd_line} (exit status 0, nothing on standard error)",
                        "" if quiet else f"\n  exits with {done.returncode}: "
                        + done.stderr.decode("utf-8", errors="replace"))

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
            if isinstance(block, ShellTable):
                self.settle()
                self.shell_table(block)
                continue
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


# The model's own check. The first rows are the examples Microsoft gives for
# how a C program splits its command line ("Parsing C command-line
# arguments"), which CommandLineToArgvW follows for them; the rest are
# PowerShell's rules as described above, written out by hand.
MODEL_CASES = [
    ("cmd", '"a b c" d e', ["a b c", "d", "e"]),
    ("cmd", r'"ab\"c" "\\" d', ['ab"c', "\\", "d"]),
    ("cmd", r'a\\\b d"e f"g h', [r"a\\\b", "de fg", "h"]),
    ("cmd", r'a\\\"b c d', ['a\\"b', "c", "d"]),
    ("cmd", r'a\\\\"b c" d e', [r"a\\b c", "d", "e"]),
    ("cmd", '-v $урон=75 --sep ";"', ["-v", "$урон=75", "--sep", ";"]),
    ("powershell", "-v '$урон=75' '-v' '#золото=5'", ["-v", "$урон=75", "-v", "#золото=5"]),
    ("powershell", "--sep ';' -o 'мой файл.csv'", ["--sep", ";", "-o", "мой файл.csv"]),
    ("powershell", "-v ''", None),
    ("powershell", "'it''s'", ["it's"]),
    ("powershell", "-v $урон=75", None),
    ("powershell", "-v #золото=5", None),
    ("powershell", "--sep ;", None),
    ("cmd", "-v a=1 & echo", None),
]


def check_model():
    failures = 0
    for lang, line, expected in MODEL_CASES:
        try:
            got = SPLITTERS[lang](line)
        except NotModelled as error:
            got = f"refused ({error})"
        ok = got == expected if expected is not None else isinstance(got, str)
        print(f"{'ok' if ok else 'FAIL'}: the {lang} model: {line} -> {got}")
        failures += not ok
    return failures


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    guide = sorted(glob.glob(os.path.join(source, "docs", "guide", "*.md")))
    failures = check_model()
    failures += run_document(program, source, "README.md", [os.path.join(source, "README.md")])
    failures += run_document(program, source, "the guide", guide)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
