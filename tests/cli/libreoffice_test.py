#!/usr/bin/env python3
"""LibreOffice Calc reads back what lorvane-cli writes for a spreadsheet:
each default output of a table saved the way Russian spreadsheet users save
tables (Windows-1251 with ";", UTF-8 with a byte-order mark, UTF-16 "Unicode
text" with tabs), and the outputs in Windows-1251 and UTF-16 asked for. Calc
converts each to CSV in UTF-8 (headless), and every cell must come back as
Python's csv module reads it from the output, Cyrillic, quotes and line
breaks inside cells included. The --problems table written beside each
output comes back the same way.

Headless Calc takes the file's encoding from the import options rather than
from a byte-order mark, so the test gives it the encoding the mark names,
as a spreadsheet that reads the mark does; that each default output starts
with its mark is checked here too.

usage: libreoffice_test.py LORVANE_CLI WORK_FOLDER
Reports itself skipped when LibreOffice (soffice) is not installed.
"""

import csv
import io
import os
import shutil
import subprocess
import sys

from cli_program import CliChecks, run_checks

TABLE = ('id;text;$урон\r\n'
         'fb1;"|cffff8c00Огненный шар|r\r\nНаносит ""$урон"" урона; всем";150\r\n'
         'fb2;Щит «Ёж» $урон №5;\r\n'
         'fb3;"Тег |cff00 ""сломан""; всем";\r\n')
COMMAND = ["--key", "id", "-v", "$урон=0", "-n"]

# name, input bytes, extra options, the output's encoding (as Python names
# it) and its separator
CASES = [
    ("Windows-1251 with ;", TABLE.encode("cp1251"), ["--encoding", "cp1251"], "utf-8-sig", ";"),
    ("UTF-8 with a mark", "\ufeff".encode() + TABLE.encode(), [], "utf-8-sig", ";"),
    ("UTF-16 with tabs", ("\ufeff" + TABLE.replace(";", "\t")).encode("utf-16-le"), [], "utf-8-sig", "\t"),
    ("Windows-1251 asked for", TABLE.encode("cp1251"), ["--encoding", "cp1251", "--output-encoding", "cp1251"],
     "cp1251", ";"),
    ("UTF-16 asked for", TABLE.encode(), ["--output-encoding", "utf-16"], "utf-16", ";"),
]
# The first columns of the --problems table: its header and the broken tag of fb3.
PROBLEMS_START = [["row", "keys", "kind"], ["4", "fb3", "colour-tag"]]
# LibreOffice's numbers for the encodings, in its CSV import options.
ENCODING_NUMBER = {"utf-8-sig": 76, "cp1251": 34, "utf-16": 65535}


def convert(soffice, folder, name, separator, encoding_number):
    """The output as Calc reads it, written back as CSV in UTF-8."""
    options = f"{ord(separator)},34,{encoding_number},1"
    profile = "file://" + os.path.join(folder, "profile")
    done = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", f"--infilter=CSV:{options}",
                           "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir",
                           os.path.join(folder, "calc"), os.path.join(folder, name)],
                          capture_output=True, timeout=300, check=False)
    path = os.path.join(folder, "calc", name)
    if not os.path.exists(path):
        raise RuntimeError(f"LibreOffice wrote nothing: {done.stderr.decode(errors='replace')}")
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.reader(f))


def read_back_and_expected(soffice, folder, name, separator, encoding):
    """The file as Calc reads it, and as Python's csv module reads it."""
    with open(os.path.join(folder, name), "rb") as f:
        data = f.read()
    expected = normalized(csv.reader(io.StringIO(data.decode(encoding), newline=""), delimiter=separator))
    return normalized(convert(soffice, folder, name, separator, ENCODING_NUMBER[encoding])), expected


def normalized(rows):
    return [[cell.replace("\r\n", "\n") for cell in row] for row in rows]


class ReadBackChecks(CliChecks):
    program = None
    folder = None

    def test_read_back(self):
        soffice = shutil.which("soffice")
        if soffice is None:
            self.skipTest("LibreOffice (soffice) is not installed; its read-back check did not run")
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        for index, case in enumerate(CASES):
            self.expect_none(case[0], check_case(self.program, soffice, self.folder, index, case))


def check_case(program, soffice, folder, index, case):
    """The problems of one case: the output's mark, and what Calc reads back
    of the output and of the --problems table."""
    name, table, options, encoding, separator = case
    source, output, found = f"in{index}.csv", f"out{index}.csv", f"problems{index}.csv"
    with open(os.path.join(folder, source), "wb") as f:
        f.write(table)
    done = subprocess.run([program, "--table", source, "-o", output, "--problems", found] + COMMAND + options,
                          cwd=folder, capture_output=True, timeout=60, check=False)
    if done.returncode != 0:
        return [f"status {done.returncode}: {done.stderr.decode(errors='replace')}"]
    with open(os.path.join(folder, output), "rb") as f:
        data = f.read()
    problems = []
    marks = {"utf-8-sig": b"\xef\xbb\xbf", "utf-16": b"\xff\xfe", "cp1251": b""}
    if not data.startswith(marks[encoding]) or (encoding == "cp1251" and data.startswith(b"\xef\xbb\xbf")):
        problems.append(f"the output starts {data[:3]!r}")
    try:
        read_back, expected = read_back_and_expected(soffice, folder, output, separator, encoding)
        if read_back != expected:
            problems.append(f"LibreOffice reads {read_back!r}, expected {expected!r}")
        elif not any("Огненный" in cell for row in read_back for cell in row):
            problems.append(f"no Cyrillic read back: {read_back!r}")
        read_back, expected = read_back_and_expected(soffice, folder, found, separator, encoding)
        if read_back != expected or [row[:3] for row in read_back] != PROBLEMS_START:
            problems.append(f"LibreOffice reads --problems as {read_back!r}, expected {expected!r}")
    except (RuntimeError, subprocess.TimeoutExpired) as error:
        problems.append(str(error))
    return problems


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    return run_checks(ReadBackChecks, program=os.path.abspath(sys.argv[1]), folder=os.path.abspath(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
