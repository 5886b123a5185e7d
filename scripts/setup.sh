#!/usr/bin/env bash
# Installs the Debian packages that one purpose needs, and any more named
# after it: `setup.sh run` what building and running the Linux program
# takes, `setup.sh test` that and everything the tests take. Idempotent:
# when everything is there it only checks, and asks apt nothing.
set -euo pipefail

# Debian 12 and 13 name a few packages differently.
. /etc/os-release
case "${VERSION_CODENAME:-}" in
    bookworm) liberation=fonts-liberation2 weston_dev=(libweston-10-dev) ;;
    *) liberation=fonts-liberation weston_dev=(libweston-14-dev weston-dev) ;;
esac

run=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-wayland qt6-translations-l10n libfmt-dev "$liberation"
)
test=(
    "${run[@]}"
    git clang-format shellcheck libgtest-dev googletest
    clang libclang-rt-dev
    fonts-dejavu-core xvfb xdotool xclip x11-utils libx11-dev libxtst-dev weston "${weston_dev[@]}"
    dbus at-spi2-core python3-pyatspi
    dpkg-dev file desktop-file-utils appstream lintian devscripts man-db
    # The 32-bit Windows program, and Wine to test it.
    g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 fonts-wine nsis icoutils zip unzip
)

case "${1:-}" in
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
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root or sudo." >&2; exit 1; }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
# Wine runs 32-bit programs with 32-bit libraries.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
