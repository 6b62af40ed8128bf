#!/usr/bin/env bash
# Builds Lorvane natively and for Windows and runs every test: the core natively,
# and the core, the form layer and the windows as Windows programs under Wine on
# a virtual display. Installs whatever is missing first.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

ensure_packages "${LORVANE_PACKAGES[@]}"

say "native build"
configure_and_build "$LORVANE_BUILD/native"
say "Windows build"
build_windows

prefixes=()
for dpi in 96 144; do
    prefixes+=("$LORVANE_BUILD/windows/wine$dpi")
    make_wine_prefix "$LORVANE_BUILD/windows/wine$dpi" "$dpi"
done
stop_wine() {
    for prefix in "${prefixes[@]}"; do WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; done
}
trap 'stop_wine; stop_display' EXIT
ensure_display

# run_ctest DIR [CTEST OPTIONS...]: the tests of a build folder. A test that
# reports itself skipped (it could not run here) fails the run as a failed
# test does: every test this command runs is one it should run.
run_ctest() {
    local dir="$1"
    shift
    local log
    log="$(mktemp)"
    local result=0
    (cd "$dir" && ctest --output-on-failure "$@") | tee "$log" || result=1
    if grep -q '\*\*\*Skipped' "$log"; then
        echo "skipped, so not passed:" >&2
        grep '\*\*\*Skipped' "$log" >&2
        result=1
    fi
    rm -f "$log"
    return $result
}

status=0
say "native tests"
run_ctest "$LORVANE_BUILD/native" || status=1

say "Windows tests under Wine"
# One Wine server per prefix for these tests, its service processes started
# here with no pipes. Otherwise each test program starts them anew, and they
# hold the test's output pipe open, and the test runner waiting, until they
# end a few seconds after it.
for prefix in "${prefixes[@]}"; do
    WINEPREFIX="$prefix" wineserver -p 2>/dev/null || true  # fails if one runs already
    WINEPREFIX="$prefix" wine cmd /c exit </dev/null >/dev/null 2>&1 || true
done
run_ctest "$LORVANE_BUILD/windows" -LE 'own_desktop|release' || status=1
# The end-to-end test and the guide's screenshots start a Wine desktop of
# their own, in a prefix where no other session runs. Then the release zip is
# made from the programs tested here, and checked.
stop_wine
say "Windows tests on a desktop of their own, and the release zip"
run_ctest "$LORVANE_BUILD/windows" -L 'own_desktop|release' || status=1
exit $status
