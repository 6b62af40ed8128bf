#!/usr/bin/env bash
# Builds Lorvane and starts it: on Windows-less Linux under Wine. With a display
# the window opens there; without one the program runs on a virtual display,
# and a screenshot of it is saved to the path printed at the end.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

ensure_packages "${LORVANE_WINE_PACKAGES[@]}" imagemagick
say "Windows build"
build_windows lorvane >/dev/null
exe="$LORVANE_BUILD/windows/app/lorvane.exe"
echo "built $exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    make_wine_prefix "$LORVANE_BUILD/windows/wine-run" 96 nodesktop
    say "starting Lorvane"
    WINEPREFIX="$LORVANE_BUILD/windows/wine-run" exec wine "$exe"
fi

export WINEPREFIX="$LORVANE_BUILD/windows/wine96"
make_wine_prefix "$WINEPREFIX" 96
trap 'wineserver -k 2>/dev/null || true; stop_display' EXIT
ensure_display
say "starting Lorvane on the virtual display $DISPLAY (no display was set)"
wine "$exe" >/dev/null 2>&1 &
# The window has painted once the desktop shows its money-green background.
shot="$LORVANE_BUILD/lorvane-screenshot.png"
for _ in $(seq 60); do
    sleep 0.5
    import -window root "$shot" 2>/dev/null || continue
    if [ "$(convert "$shot" -crop 1x1+600+500 -format '%[hex:p{0,0}]' info:- 2>/dev/null)" = "C0DCC0" ]; then break; fi
done
sleep 1
import -window root "$shot"
echo "Lorvane is running on a virtual display; a screenshot of its window is at: $shot"
