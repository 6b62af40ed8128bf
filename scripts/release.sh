#!/usr/bin/env bash
# Makes the download for modders, dist/lorvane-<version>-windows.zip: the
# committed tree is exported into a temporary folder (nothing uncommitted or
# untracked gets in), the test command builds and tests it there and makes the
# zip from the very programs it tested, and the zip is copied here once every
# test has passed.
#
# With --verify it builds twice, in two folders at different paths, and
# compares the programs, the guide and the zip byte for byte. That is about
# bytes, not tests: each build makes only the programs, the screenshots and
# the zip (scripts/release/build_zip.sh), the same way the test command does.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"

usage() { echo "usage: bash scripts/release.sh [--verify]" >&2; exit 2; }
verify=false
case "${1:-}" in
    "") ;;
    --verify) verify=true ;;
    *) usage ;;
esac
[ $# -le 1 ] || usage

ensure_packages git "${LORVANE_PACKAGES[@]}"
commit=$(git -C "$LORVANE_ROOT" rev-parse HEAD)
# Every date in the zip is the commit's.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$LORVANE_ROOT" log -1 --format=%ct)}"
if [ -n "$(git -C "$LORVANE_ROOT" status --porcelain)" ]; then
    echo "note: the release is built from the commit $commit; uncommitted changes are not in it"
fi

# build_in DIR SCRIPT: the commit exported to DIR/src and SCRIPT of it run
# there (the test command, or the build of the zip alone), its log in
# DIR/build.log.
build_in() {
    local dir="$1" script="$2"
    mkdir -p "$dir/src"
    git -C "$LORVANE_ROOT" archive "$commit" | tar -x -C "$dir/src"
    say "$script of $commit in $dir/src"
    if ! LORVANE_BUILD="$dir/src/build" bash "$dir/src/$script" >"$dir/build.log" 2>&1; then
        tail -n 40 "$dir/build.log"
        echo "$script failed in $dir/src (its whole output: $dir/build.log); no release is made" >&2
        return 1
    fi
    grep -E 'tests passed|passed, [0-9]+ failed' "$dir/build.log" || true
}

# The zip the test command made in DIR, of which there is one.
zip_in() {
    local zips=("$1"/src/build/windows/release/lorvane-*-windows.zip)
    [ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || { echo "no release zip in $1" >&2; return 1; }
    echo "${zips[0]}"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/lorvane-release.XXXXXX")

if ! $verify; then
    build_in "$work/build" scripts/test.sh
    zip=$(zip_in "$work/build")
    mkdir -p "$LORVANE_ROOT/dist"
    cp "$zip" "$LORVANE_ROOT/dist/"
    rm -rf "$work"
    say "release of $commit"
    (cd "$LORVANE_ROOT/dist" && sha256sum "$(basename "$zip")")
    echo "written: $LORVANE_ROOT/dist/$(basename "$zip")"
    exit 0
fi

# Two folders whose paths differ in length too, so that a build path that
# reached the output would show.
first="$work/first"
second="$work/second-with-a-longer-path"
build_in "$first" scripts/release/build_zip.sh
build_in "$second" scripts/release/build_zip.sh
say "comparing the two builds of $commit"
differ=0
for file in app/lorvane.exe cli/lorvane-cli.exe release/guide-ru.html "release/$(basename "$(zip_in "$first")")"; do
    a="$first/src/build/windows/$file"
    b="$second/src/build/windows/$file"
    if cmp -s "$a" "$b"; then
        echo "identical  $(sha256sum "$a" | cut -d' ' -f1)  $file"
    else
        echo "DIFFERENT  $file: $(sha256sum "$a" | cut -d' ' -f1) and $(sha256sum "$b" 2>/dev/null | cut -d' ' -f1)"
        differ=1
    fi
done
if [ $differ -eq 0 ]; then
    rm -rf "$work"
    echo "the two builds are byte-identical"
else
    echo "the two builds differ; both are kept in $work" >&2
fi
exit $differ
