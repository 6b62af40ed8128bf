#!/usr/bin/env bash
# Checks the finished lorvane.exe as a user's Windows would load it: it imports
# only DLLs that Windows itself ships, it is loaded at a random address (ASLR
# with high-entropy addresses) with data not executable (DEP), it carries its
# manifest (Common Controls 6, per-monitor DPI awareness), version block (with
# the version the build sets) and icon in every size, and it stays a small
# download.
#
#   check_exe.sh EXE [OBJDUMP] [WINDRES] [VERSION, such as 1.0.0.0]
set -u
exe="$1"
objdump="${2:-x86_64-w64-mingw32-objdump}"
windres="${3:-x86_64-w64-mingw32-windres}"
version="${4:-1.0.0.0}"
# The window with its check and its hint: a budget that a new dependency, an
# unsized build or the C++ library's standard error classes coming back (about
# 50 KB, app/library_throws.cpp) would break, with room for the core to grow a
# little.
max_bytes=300000
icon_sizes="16 32 48 64 128 256"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

headers=$("$objdump" -p "$exe") || { echo "FAIL: cannot read $exe"; exit 1; }

# DLLs that every supported Windows version has in System32.
system_dlls="kernel32.dll user32.dll gdi32.dll comctl32.dll uxtheme.dll msimg32.dll msvcrt.dll advapi32.dll shell32.dll"
while read -r dll; do
    lower=$(echo "$dll" | tr 'A-Z' 'a-z')
    case " $system_dlls " in
        *" $lower "*) pass "imports $dll" ;;
        *) fail "imports $dll, which Windows does not ship" ;;
    esac
done < <(echo "$headers" | sed -n 's/^\s*DLL Name: //p')

for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    if echo "$headers" | grep -qw "$flag"; then pass "$flag"; else fail "$flag is not set"; fi
done

resources=$("$windres" -i "$exe" -O rc 2>/dev/null)
for needle in 'RT_MANIFEST' 'PerMonitorV2' 'Microsoft.Windows.Common-Controls' \
    '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' 'RT_GROUP_ICON' '"UNIT1" RCDATA' '"UNIT2" RCDATA'; do
    if grep -qF -- "$needle" <<<"$resources"; then pass "resource: $needle"; else fail "resource missing: $needle"; fi
done

# The version block, as Explorer's file properties show it. windres writes
# text outside ASCII as \x escapes of its UTF-16 units.
numbers="${version//./, }"
version_block=$(sed -n '/VERSIONINFO/,/^END/p' <<<"$resources")
for needle in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" "FILEOS 0x40004" "FILETYPE 0x1" \
    "\"FileVersion\", \"$version\"" "\"ProductVersion\", \"$version\"" '"ProductName", "Lorvane"' \
    '"CompanyName", "Lorvane"' '"InternalName", "lorvane"' '"OriginalFilename", "lorvane.exe"' \
    '"FileDescription", L"Lorvane \x2014 \x043e\x0444\x043e\x0440\x043c' \
    '"LegalCopyright", L"\x041a\x043e\x043c\x0430\x043d\x0434\x0430 Lorvane"' \
    'BLOCK "041904B0"' '"Translation", 0x419, 1200'; do
    if grep -qF -- "$needle" <<<"$version_block"; then pass "version block: $needle"; else fail "version block lacks: $needle"; fi
done

# windres writes each icon image's width in octal, and 256 as 0.
found_sizes=""
while read -r octal bits; do
    size=$((8#$octal))
    [ "$size" -eq 0 ] && size=256
    found_sizes="$found_sizes $size"
    if [ "$bits" = 32 ]; then pass "icon image $size px, 32-bit"; else fail "icon image $size px is $bits-bit"; fi
done < <(sed -n 's/^ *"\\\([0-7]\{3\}\)\\[0-7]\{3\}\\000\\000", *1, *\([0-9]*\),.*Element no.*/\1 \2/p' <<<"$resources")
if [ "${found_sizes# }" = "$icon_sizes" ]; then pass "icon sizes $icon_sizes"; else fail "icon sizes are${found_sizes:- none}, expected $icon_sizes"; fi

bytes=$(stat -c %s "$exe")
if [ "$bytes" -le "$max_bytes" ]; then pass "size $bytes bytes (at most $max_bytes)"; else fail "size $bytes bytes, over $max_bytes"; fi

echo "$failures failed"
[ "$failures" -eq 0 ]
