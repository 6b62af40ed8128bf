#!/usr/bin/env bash
# Checks lorvane-cli.exe as a user's Windows would load it: a console program
# that imports only DLLs Windows itself ships, loaded at a random address with
# data not executable, and carrying its version block with the project's version.
#   check_cli_exe.sh EXE VERSION [OBJDUMP] [WINDRES]      (VERSION as 1.2.3)
set -u
exe="$1"
IFS=. read -r major minor patch tweak <<<"$2"
version="$major, ${minor:-0}, ${patch:-0}, ${tweak:-0}"
objdump="${3:-x86_64-w64-mingw32-objdump}"
windres="${4:-x86_64-w64-mingw32-windres}"
failures=0
check() {
    if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

headers=$("$objdump" -p "$exe") || { echo "FAIL: cannot read $exe"; exit 1; }
imports=$(echo "$headers" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
check "imports only kernel32, msvcrt and shell32 ($imports)" '[ "$imports" = "kernel32.dll msvcrt.dll shell32.dll " ]'
check "console subsystem" 'grep -q "(Windows CUI)" <<<"$headers"'
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do check "$flag" 'grep -qw "$flag" <<<"$headers"'; done

resources=$("$windres" -i "$exe" -O rc 2>/dev/null)
for needle in "FILEVERSION $version" "PRODUCTVERSION $version" '"ProductName", "Lorvane"' \
    '"OriginalFilename", "lorvane-cli.exe"' '"InternalName", "lorvane-cli"'; do
    check "resource: $needle" 'grep -qF -- "$needle" <<<"$resources"'
done

echo "$failures failed"
[ "$failures" -eq 0 ]
