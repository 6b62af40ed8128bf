#!/usr/bin/env bash
# Builds this tree's lorvane-cli (build/native) and compares what it writes
# with an earlier build of it, command by command (scripts/compare_cli.py).
#
#   scripts/compare_cli.sh OLD-LORVANE-CLI [--diff] [--only TEXT]
#
# Exits 0 when both give the same on every command, 1 when some differ.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

if [ $# -lt 1 ]; then
    echo "usage: $0 OLD-LORVANE-CLI [--diff] [--only TEXT]" >&2
    exit 2
fi
old="$1"
shift
configure_and_build "$LORVANE_BUILD/native" lorvane-cli >/dev/null
exec python3 "$LORVANE_ROOT/scripts/compare_cli.py" "$old" "$LORVANE_BUILD/native/cli/lorvane-cli" "$@"
