#!/usr/bin/env bash
# Times lorvane.exe's window under Wine on a private virtual display, from
# outside the program, as medians of interleaved rounds:
#   - start-up to a shown, idle main window, against the reference program
#     that makes the same window from a hard-coded table, and against a bare
#     window;
#   - a "Создать описание" click on an 8 KiB, 60-line, 50-variable
#     description, repaint included, against one WM_SETTEXT of the same result
#     into the same box;
#   - the result box's hint, from the hover message to the hint painted, over
#     that result and over one of 16 MiB.
# Builds what it needs first, and checks that the reference program still
# shows the same window as lorvane.exe.
#
#   bench/window/run.sh [ROUNDS] [--dpi 96|144] [--exe PATH/TO/lorvane.exe]
#
# ROUNDS defaults to 30. --exe times another build of the program (the
# reference and the driver still come from this tree).
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"

rounds=30
dpi=96
exe=""
while [ $# -gt 0 ]; do
    case "$1" in
        --dpi) dpi="$2"; shift 2 ;;
        --exe) exe="$(realpath "$2")"; shift 2 ;;
        [0-9]*) rounds="$1"; shift ;;
        *) echo "usage: $0 [ROUNDS] [--dpi 96|144] [--exe PATH]" >&2; exit 2 ;;
    esac
done

ensure_packages "${LORVANE_WINE_PACKAGES[@]}"
say "Windows build"
build_windows lorvane
cmake --build "$LORVANE_BUILD/windows" --target reference_window window_timer -j 2

out="$LORVANE_BUILD/windows"
[ -n "$exe" ] || exe="$out/app/lorvane.exe"
prefix="$out/wine-bench$dpi"
# Its own Wine prefix: the tests' prefixes are shut down when the tests end.
make_wine_prefix "$prefix" "$dpi"
export WINEPREFIX="$prefix"

cleanup() {
    wineserver -k 2>/dev/null || true
    stop_display
}
trap cleanup EXIT
unset DISPLAY  # always a display of our own: nothing else draws while we time
ensure_display

windows_path() { local p; p="$(realpath "$1")"; echo "Z:${p//\//\\}"; }
lorvane="$(windows_path "$exe")"
reference="$(windows_path "$out/bench/window/reference_window.exe")"
timer="$out/bench/window/window_timer.exe"

say "layout: lorvane.exe against the reference program ($dpi DPI)"
wine "$timer" layout "$lorvane" "$reference"
say "start-up ($dpi DPI)"
wine "$timer" start "$rounds" "$lorvane" "$reference" "$reference --empty"
say "click ($dpi DPI)"
wine "$timer" click "$rounds" "$lorvane"
say "hint ($dpi DPI)"
wine "$timer" hint "$rounds" "$lorvane"
