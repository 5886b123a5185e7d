#!/usr/bin/env bash
# Makes the Debian package of a release build: package.sh BUILD_DIR, into
# BUILD_DIR/package. The same bytes from every build, whoever builds it:
# under umask 022, as dpkg-buildpackage does; with Installed-Size counted as
# dpkg-gencontrol counts it, a KiB for each folder and each file rounded up
# to whole KiB, not from how the build's file system stores folders; and
# packed again by dpkg-deb, which sorts the files and clamps their dates to
# the build's SOURCE_DATE_EPOCH.
set -euo pipefail
build_dir=$1
umask 022
# What packing takes, and everything the package holds, also after
# ./run.sh, which installs and builds only what the program needs.
"$(dirname "$0")/setup.sh" run dpkg-dev file
cmake --build "$build_dir"
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package"
deb=$(ls "$build_dir"/package/raizes_*.deb)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -R "$deb" "$tree/root"
size=$(find "$tree/root" -path "$tree/root/DEBIAN" -prune -o -type d -printf '0\n' -o -type f -printf '%s\n' |
    awk '{ total += $1 == 0 ? 1 : int(($1 + 1023) / 1024) } END { print total }')
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/root/DEBIAN/control"
SOURCE_DATE_EPOCH=$(cat "$build_dir/SOURCE_DATE_EPOCH") dpkg-deb --root-owner-group -Zxz --build "$tree/root" "$deb"
