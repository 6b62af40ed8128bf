#!/usr/bin/env python3
"""lorvane-cli's output files from outside: every kind of target -o and --html
may name, with what each run leaves on disk; runs interrupted by signals or
killed, and the run after them; the rows before a table fault. Each case runs
in a temporary folder of its own and touches nothing outside it: the device
case writes to a device node made in that folder (as root; where mknod is not
permitted the case, and with it the script, reports itself skipped), standard output is reached through a link
in that folder. The same script runs the Windows program under Wine, leaving
out the cases that need POSIX files or signals.

usage: output_files_test.py LORVANE_CLI [EMULATOR]
"""

import os
import re
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from cli_program import CliChecks, program_from_arguments, run_checks

TEMPORARY = re.compile(r"^\..*\.lorvane-\d+\.tmp$")
TABLE = "text\nЩит\n"
TABLE_OUT = "text;result;bytes\nЩит;Щит;6\n"


def run(program, args, folder, stdin=b"", stdout=subprocess.PIPE, timeout=120):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(program + args, cwd=folder, input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          env=env, timeout=timeout, check=False)


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read().decode("utf-8", "replace")


def write(folder, name, text):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.encode("utf-8") if isinstance(text, str) else text)


def temporary_files(folder):
    return sorted(n for n in os.listdir(folder) if TEMPORARY.match(n))


# Each target: how to lay it out (None when it cannot be made here, with the
# reason), the arguments, the status, and a check of what is left on disk
# (a list of problems).

def lay_regular(folder):
    write(folder, "out.txt", "old")


def lay_private(folder):
    write(folder, "out.txt", "old")
    os.chmod(os.path.join(folder, "out.txt"), 0o600)


def lay_link(folder):
    write(folder, "real.txt", "old")
    os.symlink("real.txt", os.path.join(folder, "out.txt"))


def lay_hard_link(folder):
    write(folder, "out.txt", "old")
    os.link(os.path.join(folder, "out.txt"), os.path.join(folder, "other.txt"))


def lay_fifo(folder):
    os.mkfifo(os.path.join(folder, "out.txt"))


def lay_device(folder):
    try:
        os.mknod(os.path.join(folder, "out.txt"), 0o666 | stat.S_IFCHR, os.makedev(1, 3))  # a null device
    except PermissionError:
        return "mknod is not permitted here"
    return None


def lay_stdout_link(folder):
    os.symlink("/proc/self/fd/1", os.path.join(folder, "out.txt"))
    write(folder, "shell.txt", "before\n")


def lay_nothing(_):
    pass


# Layouts whose run has its standard output appended to a file, as ">>" does.
STDOUT_APPENDED_TO = {lay_stdout_link: "shell.txt", lay_nothing: "t.csv"}


def expect(folder, name, content, kind=stat.S_ISREG, mode=None):
    path = os.path.join(folder, name)
    problems = []
    info = os.lstat(path)
    if not kind(info.st_mode):
        problems.append(f"{name} is no longer what it was (mode {oct(info.st_mode)})")
    elif kind in (stat.S_ISREG, stat.S_ISLNK) and content is not None and read(folder, name) != content:
        problems.append(f"{name} holds {read(folder, name)!r}, expected {content!r}")
    if mode is not None and stat.S_IMODE(info.st_mode) != mode:
        problems.append(f"{name} has mode {oct(stat.S_IMODE(info.st_mode))}, expected {oct(mode)}")
    return problems


NEW = "abc\n"
_UMASK = os.umask(0)
os.umask(_UMASK)
UMASKED = 0o666 & ~_UMASK

# name, layout, arguments, status, check, POSIX only
TARGETS = [
    ("regular file", lay_regular, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", NEW), False),
    ("missing file", None, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", NEW, mode=None if os.name != "posix" else UMASKED), False),
    ("mode 600 keeps its mode", lay_private, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", NEW, mode=0o600), True),
    ("symbolic link: the file it names is replaced", lay_link, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", NEW, kind=stat.S_ISLNK) + expect(f, "real.txt", NEW), True),
    ("hard link: refused, both names as they were", lay_hard_link, ["in.txt", "-o", "out.txt"], 1,
     lambda f: expect(f, "out.txt", "old") + expect(f, "other.txt", "old") +
     ([] if os.stat(os.path.join(f, "out.txt")).st_ino == os.stat(os.path.join(f, "other.txt")).st_ino
      else ["the hard link was split"]), False),
    ("FIFO: written straight into", lay_fifo, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", None, kind=stat.S_ISFIFO), True),
    ("device node: written straight into", lay_device, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", None, kind=stat.S_ISCHR), True),
    ("link to standard output: appended to it", lay_stdout_link, ["in.txt", "-o", "out.txt"], 0,
     lambda f: expect(f, "out.txt", None, kind=stat.S_ISLNK) + expect(f, "shell.txt", "before\n" + NEW), True),
    ("folder: refused", lambda f: os.mkdir(os.path.join(f, "out.txt")), ["in.txt", "-o", "out.txt"], 1,
     lambda f: [] if os.path.isdir(os.path.join(f, "out.txt")) else ["the folder is gone"], False),
    ("-o over its own table", None, ["--table", "t.csv", "-o", "t.csv"], 0,
     lambda f: expect(f, "t.csv", TABLE_OUT), False),
    ("-o over its own description", None, ["in.txt", "-o", "in.txt"], 0,
     lambda f: expect(f, "in.txt", NEW), False),
    ("--html over the table: refused", None, ["--table", "t.csv", "--html", "t.csv"], 2,
     lambda f: expect(f, "t.csv", TABLE), False),
    ("--html over a --vars file: refused", None, ["in.txt", "--vars", "v.txt", "--html", "./v.txt"], 2,
     lambda f: expect(f, "v.txt", "a=b\n"), False),
    ("-o and --html the same new file: refused", None, ["--table", "t.csv", "-o", "o.csv", "--html", "./o.csv"], 2,
     lambda f: [] if not os.path.exists(os.path.join(f, "o.csv")) else ["o.csv was made"], False),
    ("-o and --html the same file: refused", lay_regular, ["in.txt", "-o", "out.txt", "--html", "out.txt"], 2,
     lambda f: expect(f, "out.txt", "old"), False),
    ("-o over a --vars file: refused", None, ["in.txt", "--vars", "v.txt", "-o", "v.txt"], 2,
     lambda f: expect(f, "v.txt", "a=b\n"), False),
    # Wine cannot tell which file a standard stream it was handed is.
    ("standard output appended to the table: refused", lay_nothing, ["--table", "t.csv"], 2,
     lambda f: expect(f, "t.csv", TABLE), True),
    ("-o with an empty name: a usage error", None, ["in.txt", "-o", ""], 2, lambda f: [], False),
    ("--html with an empty name: a usage error", None, ["in.txt", "--html", ""], 2, lambda f: [], False),
]


def drain_fifo(folder):
    """Reads the FIFO target as another program would, so that the run can open it."""
    got = []

    def reader():
        with open(os.path.join(folder, "out.txt"), "rb") as f:
            got.append(f.read())

    thread = threading.Thread(target=reader, daemon=True)
    thread.start()
    return thread, got


def check_target(program, case, posix):
    name, lay, args, status, check, posix_only = case
    if posix_only and not posix:
        return []
    with tempfile.TemporaryDirectory() as folder:
        write(folder, "in.txt", "abc")
        write(folder, "t.csv", TABLE)
        write(folder, "v.txt", "a=b\n")
        if lay is not None and (skipped := lay(folder)):
            raise unittest.SkipTest(skipped)
        reader = drain_fifo(folder) if lay is lay_fifo else None
        if lay in STDOUT_APPENDED_TO:
            with open(os.path.join(folder, STDOUT_APPENDED_TO[lay]), "ab") as shell:
                done = run(program, args, folder, stdout=shell)
        else:
            done = run(program, args, folder)
        problems = [] if done.returncode == status else [f"status {done.returncode}, expected {status}"]
        if reader is not None:
            reader[0].join(10)
            if reader[1] != [NEW.encode()]:
                problems.append(f"the FIFO's reader got {reader[1]!r}")
        problems += check(folder)
        if temporary_files(folder):
            problems.append(f"temporary files left: {temporary_files(folder)}")
        if problems:
            problems.append(f"standard error was {done.stderr.decode('utf-8', 'replace')!r}")
    return [f"{name}: {p}" for p in problems]


def dead_process_number():
    """A process number no process has now."""
    for number in range(4194000, 1000, -997):
        try:
            os.kill(number, 0)
        except ProcessLookupError:
            return number
        except PermissionError:
            pass
    raise SystemExit("FAIL: no free process number found")


def check_leftovers(program, posix):
    """A later run removes the temporary files of runs that no longer exist,
    and nothing else."""
    dead = dead_process_number() if posix else 4294967292  # no Windows process has that number
    keep = [".out.csv.lorvane-0012.tmp", "out.csv.lorvane-5.tmp", f".out.csv.lorvane-{dead}.tmp.bak",
            f".other.csv.lorvane-{dead}.tmp"]
    if posix:
        keep.append(f".out.csv.lorvane-{os.getpid()}.tmp")  # its process still runs
    with tempfile.TemporaryDirectory() as folder:
        write(folder, "t.csv", TABLE)
        for name in keep + [f".out.csv.lorvane-{dead}.tmp"]:
            write(folder, name, "left")
        done = run(program, ["--table", "t.csv", "-o", "out.csv"], folder)
        left = sorted(set(os.listdir(folder)) - {"t.csv", "out.csv"})
    problems = [] if done.returncode == 0 else [f"status {done.returncode}"]
    if left != sorted(keep):
        problems.append(f"left {left}, expected {sorted(keep)}")
    return [f"leftovers: {p}" for p in problems]


def start_table_run(program, folder):
    """A table run reading standard input that is kept open, stopped once both
    of its temporary files are there."""
    process = subprocess.Popen(program + ["--table", "-", "-o", "out.csv", "--html", "page.html"], cwd=folder,
                               stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    process.stdin.write(b"text\n" + "строка\n".encode() * 400000)  # more than one piece the reader asks for
    process.stdin.flush()
    deadline = time.monotonic() + 30
    while len(temporary_files(folder)) < 2 and time.monotonic() < deadline and process.poll() is None:
        time.sleep(0.01)
    return process


SIGNALS = [
    (signal.SIGINT, 130, "lorvane-cli: работа прервана (Ctrl+C).\n"),
    (signal.SIGTERM, 143, "lorvane-cli: работа прервана сигналом SIGTERM.\n"),
    (signal.SIGHUP, 129, "lorvane-cli: работа прервана: терминал закрыт (SIGHUP).\n"),
]


def check_signals(program):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        write(folder, "out.csv", "old")
        for number, status, message in SIGNALS:
            process = start_table_run(program, folder)
            if len(temporary_files(folder)) < 2:
                problems.append(f"{number.name}: the run made no temporary files")
            process.send_signal(number)
            process.stdin.close()
            err = process.stderr.read().decode("utf-8", "replace")
            if process.wait(30) != status or err != message:
                problems.append(f"{number.name}: status {process.returncode}, standard error {err!r}")
            if temporary_files(folder) or read(folder, "out.csv") != "old" or os.path.exists(
                    os.path.join(folder, "page.html")):
                problems.append(f"{number.name}: left {sorted(os.listdir(folder))}")

        process = start_table_run(program, folder)
        process.kill()
        process.stdin.close()
        process.wait(30)
        process.stderr.close()
        if len(temporary_files(folder)) != 2:
            problems.append(f"kill -9 left {temporary_files(folder)}, expected both temporary files")
        done = run(program, ["--table", "-", "-o", "out.csv", "--html", "page.html"], folder, stdin=TABLE.encode())
        if done.returncode != 0 or temporary_files(folder) or read(folder, "out.csv") != TABLE_OUT:
            problems.append(f"the run after kill -9: status {done.returncode}, left {sorted(os.listdir(folder))}")
    return [f"signals: {p}" for p in problems]


def check_file_size_limit(program):
    """A write past the file-size limit is a write error with a message, not SIGXFSZ."""
    import resource

    def limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))

    with tempfile.TemporaryDirectory() as folder:
        write(folder, "t.csv", "text\n" + "строка\n" * 2000)
        write(folder, "out.csv", "old")
        done = subprocess.run(program + ["--table", "t.csv", "-o", "out.csv"], cwd=folder, capture_output=True,
                              preexec_fn=limit, timeout=60, check=False)
        err = done.stderr.decode("utf-8", "replace")
        problems = []
        if done.returncode != 1 or err != "lorvane-cli: Не удалось записать «out.csv»: файл превысил допустимый размер.\n":
            problems.append(f"status {done.returncode}, standard error {err!r}")
        if read(folder, "out.csv") != "old" or temporary_files(folder):
            problems.append(f"left {sorted(os.listdir(folder))}")
    return [f"file-size limit: {p}" for p in problems]


def check_closed_output(program):
    """Standard output whose reader went away: quietly, as after "| head"; with
    the broken pipe ignored, a write error with its message."""
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        write(folder, "t.csv", "text\n" + "строка\n" * 200000)
        for ignored in (False, True):
            reader, writer = os.pipe()
            os.close(reader)
            done = subprocess.run(program + ["--table", "t.csv"], cwd=folder, stdout=writer, stderr=subprocess.PIPE,
                                  timeout=60, check=False,
                                  preexec_fn=(lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN)) if ignored
                                  else None)
            os.close(writer)
            err = done.stderr.decode("utf-8", "replace")
            expected = ((1, "lorvane-cli: Не удалось записать в стандартный вывод: получатель вывода закрыл канал.\n")
                        if ignored else (141, ""))
            if (done.returncode, err) != expected:
                problems.append(f"status {done.returncode}, standard error {err!r}, expected {expected}")
    return [f"closed standard output: {p}" for p in problems]


# Faults that stop the reading of a table: the bytes after the good rows, the
# message, and the options of the run. The rows before them all reach
# standard output. Under --encoding cp1251 the good rows are ASCII, which
# reads the same in both encodings, and the output starts with a mark.
FAULTS = [
    ("a quote never closed", b'x;"open\n1;2\n', "столбец 2 «text»: кавычка в начале ячейки не закрыта до конца файла.",
     []),
    ("text after a closing quote", b'x;"closed"after\n1;2\n',
     "столбец 2 «text»: после закрывающей кавычки ячейки должен идти разделитель или конец строки.", []),
    ("broken UTF-8", b"x;\xcf\xf0\xe8\n1;2\n", "столбец 2 «text», символ 1: текст не в кодировке UTF-8.", []),
    ("UTF-8 declared as Windows-1251", "x;строка\n1;2\n".encode(),
     "столбец 2 «text», символ 1: текст похож на UTF-8, а не на Windows-1251", ["--encoding", "cp1251"]),
]
QUOTED_CELL_LIMIT = 64 << 20


def check_rows_before_fault(program, posix):
    problems = []
    faults = list(FAULTS)
    if posix:  # 64 MiB of text: natively only
        faults.append(("a quoted cell past the bound", b'x;"' + b"a" * (QUOTED_CELL_LIMIT + 1) + b'"\n',
                       "столбец 2 «text»: кавычка в начале ячейки не закрыта и в первых 64 МиБ после неё", []))
    for name, tail, message, options in faults:
        word, start = ("row", "\ufeff") if options else ("строка", "")
        for good in (2, 5000) if len(tail) < 1000 else (2,):
            rows = "".join(f"{i};{word} {i}\n" for i in range(good))
            expected = start + "id;text;result;bytes\n" + "".join(
                f"{i};{word} {i};{word} {i};{len(f'{word} {i}'.encode())}\n" for i in range(good))
            with tempfile.TemporaryDirectory() as folder:
                write(folder, "t.csv", ("id;text\n" + rows).encode() + tail)
                done = run(program, ["--table", "t.csv"] + options, folder)
                out = done.stdout.decode("utf-8", "replace")
                err = done.stderr.decode("utf-8", "replace")
                number = f"{good + 2:,}".replace(",", "\u00a0")  # grouped as every number in a message
                place = f"lorvane-cli: строка {number}, {message}"
                if done.returncode != 1 or out != expected or not err.startswith(place):
                    problems.append(f"{name}, {good} rows: status {done.returncode}, {out.count(chr(10))} lines "
                                    f"out of {expected.count(chr(10))}, standard error {err[:300]!r}")
                write(folder, "out.csv", "old")
                done = run(program, ["--table", "t.csv", "-o", "out.csv"] + options, folder)
                if done.returncode != 1 or read(folder, "out.csv") != "old" or temporary_files(folder):
                    problems.append(f"{name}, {good} rows, -o: status {done.returncode}, "
                                    f"left {sorted(os.listdir(folder))}")
    return [f"rows before a fault: {p}" for p in problems]


class OutputFileChecks(CliChecks):
    program = None
    posix = True

    def test_targets(self):
        for case in TARGETS:
            self.expect_none(case[0], check_target(self.program, case, self.posix))

    def test_leftovers(self):
        self.expect_none("leftovers", check_leftovers(self.program, self.posix))

    def test_rows_before_fault(self):
        self.expect_none("rows before a fault", check_rows_before_fault(self.program, self.posix))

    def test_signals_and_limits(self):
        # POSIX signals, file size limits and closed descriptors: not under Wine.
        if self.posix:
            self.expect_none("signals", check_signals(self.program))
            self.expect_none("file size limit", check_file_size_limit(self.program))
            self.expect_none("closed output", check_closed_output(self.program))


def main():
    program, native = program_from_arguments(__doc__)
    return run_checks(OutputFileChecks, program=program, posix=native and os.name == "posix")


if __name__ == "__main__":
    sys.exit(main())
