#!/usr/bin/env bash
# Builds the Windows programs and makes the release zip from them, the guide's
# screenshots included, without the other tests: what `scripts/release.sh
# --verify` builds twice to compare the bytes. The zip is left in
# build/windows/release/.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"

ensure_packages "${LORVANE_PACKAGES[@]}"
say "Windows build"
build_windows
prefix="$LORVANE_BUILD/windows/wine96"
make_wine_prefix "$prefix" 96
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true; stop_display' EXIT
ensure_display
say "the guide's screenshots and the release zip"
# The zip's test needs the screenshots, which CTest takes first.
(cd "$LORVANE_BUILD/windows" && ctest --output-on-failure -L '^release$')
