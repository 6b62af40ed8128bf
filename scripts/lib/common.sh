# Shared set-up for the build, test and run scripts: packages, Wine prefixes
# and a virtual display. Sourced, not run.

LORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
LORVANE_BUILD="${LORVANE_BUILD:-$LORVANE_ROOT/build}"

# What building the Windows program and running it under Wine on a virtual
# display needs, as Debian 12 packages.
LORVANE_WINE_PACKAGES=(
    cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine64 wine fonts-wine fonts-liberation fonts-dejavu-core xvfb x11-utils
)
# Everything the builds and tests use.
LORVANE_PACKAGES=(
    "${LORVANE_WINE_PACKAGES[@]}" g++ googletest libgtest-dev libbenchmark-dev
    xdotool xclip imagemagick python3 python3-markdown chromium libreoffice-calc-nogui
)

say() { printf '\n== %s\n' "$*"; }

# Installs whichever of the given packages are missing.
ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# Every program the scripts start sees only the fonts of fonts.conf.
export FONTCONFIG_FILE="$LORVANE_ROOT/scripts/lib/fonts.conf"

# Wine without first-run dialogs, Mono or Gecko offers, or debug chatter.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"

# make_wine_prefix DIR DPI: a Wine prefix of the project's own, made once, with
# the display's DPI and a virtual desktop. In the desktop, windows are not
# handed to an X window manager, so they show with frames, and hiding or
# destroying one does not wait for a manager that is not there (about a second
# each time on a bare Xvfb).
make_wine_prefix() {
    local dir="$1" dpi="$2" desktop="${3:-desktop}"
    if [ -f "$dir/.lorvane-prefix-v3" ]; then return 0; fi
    say "preparing Wine prefix $dir ($dpi DPI)"
    # A prefix of an older kind is made anew: Wine remembers in it the fonts
    # it has seen.
    if [ -d "$dir" ]; then WINEPREFIX="$dir" wineserver -k 2>/dev/null || true; rm -rf "$dir"; fi
    mkdir -p "$dir"
    WINEPREFIX="$dir" wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX="$dir" wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    if [ "$desktop" = desktop ]; then
        WINEPREFIX="$dir" wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        WINEPREFIX="$dir" wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
    fi
    WINEPREFIX="$dir" wineserver -w
    touch "$dir/.lorvane-prefix-v3"
}

# Starts Xvfb when there is no display; it is stopped when the script exits.
ensure_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
    local n=99
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    LORVANE_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "Xvfb did not start" >&2
    return 1
}

stop_display() {
    if [ -n "${LORVANE_XVFB_PID:-}" ]; then kill "$LORVANE_XVFB_PID" 2>/dev/null || true; fi
}

# configure DIR [CMAKE OPTIONS...]: a Release build folder; options given
# later win, a build type among them.
configure() {
    local dir="$1"
    shift
    cmake -S "$LORVANE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

# configure_and_build DIR [TARGET]: configures with the tests and builds TARGET
# (everything when not given).
configure_and_build() {
    local dir="$1" target="${2:-all}"
    shift 2 || shift
    configure "$dir" -DLORVANE_TESTS=ON "$@"
    cmake --build "$dir" --target "$target" -j "$(nproc)"
}

# build_tool DIR "TARGET..." [CMAKE OPTIONS...]: programs of the benchmarks or
# the fuzzing (one or more, apart by spaces), without the tests, quietly, on
# two cores (the machines these run on are shared).
build_tool() {
    local dir="$1" targets
    read -r -a targets <<<"$2"
    shift 2
    configure "$dir" -DLORVANE_TESTS=OFF "$@"
    cmake --build "$dir" --target "${targets[@]}" -j2 >/dev/null
}

build_windows() {
    configure_and_build "$LORVANE_BUILD/windows" "${1:-all}" \
        -DCMAKE_TOOLCHAIN_FILE="$LORVANE_ROOT/cmake/mingw-w64-x86_64.cmake"
}
