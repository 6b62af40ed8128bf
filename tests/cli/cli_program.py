"""What the test scripts of lorvane-cli share: the program under test, as
they take it from their command line (LORVANE_CLI [EMULATOR], the emulator
being Wine for the Windows build), and one way of running their checks, as
unittest cases with a sub-test for each case, that ends in the exit status
CTest reads: 0 passed, 1 failed, SKIP_STATUS when every check that ran passed
but one could not run."""

import os
import shutil
import subprocess
import sys
import unittest

# CTest's SKIP_RETURN_CODE for these scripts (tests/cli/CMakeLists.txt).
SKIP_STATUS = 77


def program_from_arguments(usage, argv=None):
    """The command that runs lorvane-cli, and whether it runs natively."""
    argv = sys.argv if argv is None else argv
    if len(argv) not in (2, 3):
        raise SystemExit(usage)
    program = [os.path.abspath(argv[1])]
    if len(argv) == 2:
        return program, True
    program = [shutil.which(argv[2]) or argv[2]] + program
    if not os.environ.get("WINEPREFIX"):
        raise SystemExit("WINEPREFIX is not set: the test runs in the project's own Wine prefix")
    # One Wine server for all the runs instead of one started for each
    # (it ends a few seconds after the last). Its services start with the
    # first run, which must not hand them the pipes the cases read to the end.
    subprocess.run(["wineserver", "-p5"], check=False)
    subprocess.run(program + ["--version"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return program, False


class CliChecks(unittest.TestCase):
    """Checks that each give a list of problems, none when all is well."""

    def expect_none(self, name, problems):
        """One sub-test: fails with the problems the check found."""
        with self.subTest(name):
            if problems:
                self.fail("\n".join(str(problem) for problem in problems))


def run_checks(checks, **settings):
    """Runs the test methods of the CliChecks class `checks`, given
    `settings` as its attributes, and returns the exit status."""
    for name, value in settings.items():
        setattr(checks, name, value)
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(checks)
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    if not result.wasSuccessful():
        return 1
    if result.skipped:
        for test, reason in result.skipped:
            print(f"SKIPPED: {test}: {reason}")
        return SKIP_STATUS
    return 0
