"""One command run by one build in a fresh folder holding the fixtures it
names, and what came of it: the exit status, standard output and error, and
every file in the folder afterwards. The folder's path is the same for both
builds and is replaced by <TMP> in all of it, so that results can be shown
and compared whatever folder the run was given."""

import os
import shutil
import subprocess
from typing import NamedTuple

from cli_compare.fixtures import FIXTURES

TIMEOUT_SECONDS = 300
FOLDER_MARK = b"<TMP>"


class Outcome(NamedTuple):
    status: str
    stdout: bytes
    stderr: bytes
    files: dict  # path inside the folder -> bytes, or None for a folder


def fixtures_named(command):
    """The fixtures the command line or standard input mentions; a name that
    happens to be part of a longer one only adds an unused file."""
    mentioned = " ".join(command.args)
    return [name for name in FIXTURES if name.rstrip("/") in mentioned or name == command.stdin]


def write_fixtures(folder, names):
    for name in names:
        path = os.path.join(folder, name)
        if FIXTURES[name] is None:
            os.makedirs(path)
            continue
        with open(path, "wb") as out:
            out.write(FIXTURES[name])


def folder_contents(folder):
    files = {}
    for top, dirs, names in os.walk(folder):
        for name in dirs:
            files[os.path.relpath(os.path.join(top, name), folder) + "/"] = None
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = f.read()
    return files


def without_folder(data, folder):
    """The run folder's path, as UTF-8 and as UTF-16LE (outputs in UTF-16),
    replaced by a mark."""
    for encoding in ("utf-8", "utf-16-le"):
        data = data.replace(folder.encode(encoding), FOLDER_MARK.decode().encode(encoding))
    return data


def describe_status(code):
    return f"signal {-code}" if code < 0 else str(code)


def run_command(program, command, folder):
    """Runs the command in a new, empty folder (removed again afterwards)."""
    os.makedirs(folder)
    try:
        write_fixtures(folder, fixtures_named(command))
        stdin = FIXTURES[command.stdin] if command.stdin else b""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8", "HOME": folder}
        try:
            done = subprocess.run([program] + command.arguments(folder), cwd=folder, input=stdin,
                                  capture_output=True, env=env, timeout=TIMEOUT_SECONDS)
            status, stdout, stderr = describe_status(done.returncode), done.stdout, done.stderr
        except subprocess.TimeoutExpired as stopped:
            status, stdout, stderr = f"timeout after {TIMEOUT_SECONDS} s", stopped.stdout or b"", stopped.stderr or b""
        files = {name: None if data is None else without_folder(data, folder)
                 for name, data in folder_contents(folder).items()}
        return Outcome(status, without_folder(stdout, folder), without_folder(stderr, folder), files)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
