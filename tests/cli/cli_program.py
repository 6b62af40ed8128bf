"""The program under test, as the test scripts take it from their command
line: LORVANE_CLI [EMULATOR], the emulator being Wine for the Windows build."""

import os
import shutil
import subprocess
import sys


def program_from_arguments(usage):
    """The command that runs lorvane-cli, and whether it runs natively."""
    if len(sys.argv) not in (2, 3):
        raise SystemExit(usage)
    program = [os.path.abspath(sys.argv[1])]
    if len(sys.argv) == 2:
        return program, True
    program = [shutil.which(sys.argv[2]) or sys.argv[2]] + program
    if not os.environ.get("WINEPREFIX"):
        raise SystemExit("WINEPREFIX is not set: the test runs in the project's own Wine prefix")
    # One Wine server for all the runs instead of one started for each
    # (it ends a few seconds after the last). Its services start with the
    # first run, which must not hand them the pipes the cases read to the end.
    subprocess.run(["wineserver", "-p5"], check=False)
    subprocess.run(program + ["--version"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return program, False
