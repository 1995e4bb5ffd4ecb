# What the scripts share: the tools, the build and a Wine prefix of our own. Source it from bash.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/release
jobs=${JOBS:-$(nproc)}

# Each entry is a Debian package, a colon, and a command or file that shows it to be there.
build_tools=(
    g++-mingw-w64-x86-64-win32:x86_64-w64-mingw32-g++-win32
    cmake:cmake
    ninja-build:ninja
    doctest-dev:/usr/include/doctest/doctest.h
    clang:clang++
)
run_tools=(
    wine:wine
    wine64:wineserver
    xvfb:Xvfb
    fonts-wine:/usr/share/wine/fonts/marlett.ttf
    fonts-liberation:/usr/share/fonts/truetype/liberation
    fonts-dejavu-extra:/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
    fonts-vlgothic:/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf
)
fuzz_tools=(
    cmake:cmake
    ninja-build:ninja
    clang:clang++
    "libclang-rt-14-dev:$(clang++ -print-runtime-dir 2>/dev/null || echo /missing)"
)
lint_tools=(clang-format:clang-format clang-tidy:clang-tidy)

# Installs what is missing on Debian 12; elsewhere it names what is missing and stops.
need() {
    local entry proof missing=() sudo=()
    for entry; do
        proof=${entry#*:}
        [[ $proof == /* && -e $proof ]] || command -v "$proof" >/dev/null || missing+=("${entry%%:*}")
    done
    ((${#missing[@]})) || return 0

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "Please install what Debian 12 calls: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure() {
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING
}

# build [TARGET...]
build() {
    configure
    cmake --build "$build" --parallel "$jobs" --target "${@:-all}"
}

# Without the first override a crash waits for ever in the debugger; the others keep Wine from offering
# downloads and from adding entries to the user's menus.
export WINEPREFIX=${PROFILE_WINE_PREFIX:-$root/build/wine}
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64
export LC_ALL=C.UTF-8

# Wine takes its code page and its own texts from the locale, which need not be installed.
run_wine() {
    env LC_ALL="${WINE_LOCALE:-$LC_ALL}" wine "$@"
}

# A file dialog makes Wine complain of drives whose labels it cannot read.
drop_wine_noise() {
    sed -u '/^wine: Read access denied for device/d'
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# Starts the prefix's server, which stays until the script ends, and makes the prefix when there is none.
start_wine() {
    mkdir -p "$WINEPREFIX"
    stop_wine
    trap stop_wine EXIT
    wineserver -p >/dev/null 2>&1
    [[ -f $WINEPREFIX/.ready ]] || echo "Making a Wine prefix in $WINEPREFIX"
    DISPLAY='' wine wineboot >/dev/null 2>&1
    if [[ $root/scripts/wine.reg -nt $WINEPREFIX/.ready ]]; then
        DISPLAY='' wine reg import "$root/scripts/wine.reg" >/dev/null 2>&1
        # Debian's Wine does not find its own fonts, and draws the close button with this one.
        ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        touch "$WINEPREFIX/.ready"
    fi
    export PROFILE_WINE_STARTED=1
}
