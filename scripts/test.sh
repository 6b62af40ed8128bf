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

make_wine_prefix "$LORVANE_BUILD/windows/wine96" 96
make_wine_prefix "$LORVANE_BUILD/windows/wine144" 144
trap stop_display EXIT
ensure_display

status=0
say "native tests"
(cd "$LORVANE_BUILD/native" && ctest --output-on-failure) || status=1
say "Windows tests under Wine"
(cd "$LORVANE_BUILD/windows" && ctest --output-on-failure) || status=1
WINEPREFIX="$LORVANE_BUILD/windows/wine96" wineserver -k 2>/dev/null || true
WINEPREFIX="$LORVANE_BUILD/windows/wine144" wineserver -k 2>/dev/null || true
exit $status
