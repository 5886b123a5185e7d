#!/usr/bin/env bash
# Installs the Debian packages that one purpose needs, and any more named
# after it: `setup.sh run` what building and running the Linux program
# takes, `setup.sh test` that and everything the tests take. Idempotent:
# when everything is there it only checks, and asks apt nothing. For the
# tests it also installs, with npm, what package-lock.json pins.
set -euo pipefail

# Debian 12, 13 and testing name a few packages differently (on 13
# pkg-config and fonts-liberation2 are only transitional), and testing
# has no Wine: there the Windows program is built but not run.
. /etc/os-release
wine=(wine wine32:i386 fonts-wine)
webkit_driver=webkit2gtk-driver
case "${VERSION_CODENAME:-}" in
    bookworm) liberation=fonts-liberation2 pkg_config=pkg-config weston_dev=(libweston-10-dev) ;;
    trixie) liberation=fonts-liberation pkg_config=pkgconf weston_dev=(libweston-14-dev weston-dev) ;;
    *)
        liberation=fonts-liberation pkg_config=pkgconf weston_dev=(libweston-16-dev weston-dev)
        webkit_driver=webkitgtk-webdriver wine=()
        ;;
esac

run=(
    cmake ninja-build g++ "$pkg_config"
    qt6-base-dev qt6-wayland qt6-translations-l10n libfmt-dev "$liberation"
)
test=(
    "${run[@]}"
    git clang-format shellcheck pyflakes3 cmake-format libgtest-dev googletest
    clang libclang-rt-dev
    fonts-dejavu-core xvfb xdotool xclip x11-utils libx11-dev libxtst-dev weston "${weston_dev[@]}"
    dbus at-spi2-core python3-pyatspi locales
    # A screen reader that speaks through a speech server to no sound card,
    # in a window manager's session.
    orca speech-dispatcher speech-dispatcher-espeak-ng openbox
    dpkg-dev file desktop-file-utils appstream lintian devscripts man-db
    # The 32-bit Windows program, and Wine to test it.
    g++-mingw-w64-i686 binutils-mingw-w64-i686 "${wine[@]}" nsis icoutils zip unzip
    # The program for the web and the minifier of its script, Node.js that
    # writes its window into its page, and the browser engines its tests
    # run in.
    emscripten terser nodejs chromium firefox-esr "$webkit_driver"
    # A real web server that the site's tests serve it with.
    nginx
)
# npm where the machine's Node.js has none of its own.
command -v npm >/dev/null || test+=(npm)

purpose=${1:-}
case "$purpose" in
    run) packages=("${run[@]}") ;;
    test) packages=("${test[@]}") ;;
    *) echo "usage: $0 run|test [more packages]" >&2; exit 2 ;;
esac
shift
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
        as_root=(sudo)
    fi
    # apt-get, waiting while another apt holds its lock (on a fresh system,
    # often its own first update), up to ten minutes, and saying so.
    apt_get() {
        local log status waited=0
        log=$(mktemp)
        while :; do
            status=0
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=30 "$@" 2>&1 |
                tee "$log" || status=$?
            if [ "$status" -eq 0 ] || [ "$waited" -ge 600 ] ||
                ! grep -qE 'Could not get lock|Unable to acquire|Unable to lock' "$log"; then
                break
            fi
            echo "Another program is using apt; waiting for it (${waited} s so far)..."
            sleep 10
            waited=$((waited + 10))
        done
        rm -f "$log"
        return "$status"
    }
    echo "Installing: ${missing[*]}"
    # Packages of another architecture (Wine's 32-bit libraries, a cross
    # build's arm64 ones) come once dpkg takes that architecture.
    for package in "${missing[@]}"; do
        architecture=${package#*:}
        if [ "$architecture" != "$package" ] && ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            "${as_root[@]}" dpkg --add-architecture "$architecture"
        fi
    done
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
fi

# The web tests' driver of Chromium, from the npm registry as
# package-lock.json pins it; it downloads no browser.
if [ "$purpose" = test ]; then
    cd "$(dirname "$0")/.."
    if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
        npm ci --no-audit --no-fund --loglevel=error
        cp package-lock.json node_modules/.installed-lock.json
    fi
fi
