#!/usr/bin/env bash
# Makes the Debian package of a release build: package.sh BUILD_DIR, into
# BUILD_DIR/package. The same bytes from every build, whoever builds it:
# under umask 022, as dpkg-buildpackage does; with Installed-Size counted as
# dpkg-gencontrol counts it, a KiB for each folder and each file rounded up
# to whole KiB, not from how the build's file system stores folders; and
# packed again by dpkg-deb, which sorts the files and clamps their dates to
# the build's SOURCE_DATE_EPOCH. In between it becomes Debian's: the
# copyright file and changelog in place of the licence, no compiler notes
# in the binary, and lintian's override where this Debian's AppStream needs
# it, whatever was installed when the build was configured.
set -euo pipefail
build_dir=$1
umask 022
# What packing takes, beside what building takes; installing is setup.sh's
# (package.sh also runs among the tests, which install nothing).
missing=()
for tool in dpkg-shlibdeps:dpkg-dev file:file objcopy:binutils appstreamcli:appstream; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "package.sh needs ${missing[*]}: scripts/setup.sh run ${missing[*]} installs them." >&2
    exit 1
fi
cmake --build "$build_dir"
# Only this build's package: one of another commit's version would stay beside it.
rm -f "$build_dir"/package/raizes_*.deb
cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package"
deb=$(ls "$build_dir"/package/raizes_*.deb)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -R "$deb" "$tree/root"
doc=$tree/root/usr/share/doc/raizes
rm "$doc/LICENSE"
install -m 0644 "$build_dir/debian/copyright" "$build_dir/debian/changelog.gz" "$doc/"
# The build's own objcopy, which knows its target's binaries.
objcopy=$(sed -n 's/^CMAKE_OBJCOPY:FILEPATH=//p' "$build_dir/CMakeCache.txt")
"${objcopy:-objcopy}" --remove-section=.comment "$tree/root/usr/bin/raizes"
overrides=$("$(dirname "$0")/lintian_overrides.sh")
if [ -n "$overrides" ]; then
    install -d "$tree/root/usr/share/lintian/overrides"
    printf '%s\n' "$overrides" >"$tree/root/usr/share/lintian/overrides/raizes"
    chmod 0644 "$tree/root/usr/share/lintian/overrides/raizes"
fi
(cd "$tree/root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\n' | LC_ALL=C sort | xargs md5sum) \
    >"$tree/root/DEBIAN/md5sums"
size=$(find "$tree/root" -path "$tree/root/DEBIAN" -prune -o -type d -printf '0\n' -o -type f -printf '%s\n' |
    awk '{ total += $1 == 0 ? 1 : int(($1 + 1023) / 1024) } END { print total }')
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/root/DEBIAN/control"
SOURCE_DATE_EPOCH=$(cat "$build_dir/SOURCE_DATE_EPOCH") dpkg-deb --root-owner-group -Zxz --build "$tree/root" "$deb"
