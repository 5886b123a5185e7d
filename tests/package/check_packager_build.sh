#!/usr/bin/env bash
# A distribution's build of the source release, as Debian builds a package:
# the release unpacked, the recipe in tests/package/debian/ put beside it,
# its Build-Depends installed, then dpkg-buildpackage with no network, its
# tests run as dh runs them; and lintian on the package it makes.
# Usage: check_packager_build.sh SOURCE_DIR   (as root, on a Debian with its
# network: only the build itself is cut off from it)
set -euo pipefail
source_dir=$(realpath "$1")
source "$(dirname "$0")/../lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source_dir/scripts/release.sh" "$work" >/dev/null
tar -xzf "$work"/raizes-*.tar.gz -C "$work"
tree=$(echo "$work"/raizes-*/)
cp -r "$source_dir/tests/package/debian" "$tree/debian"
# Packaged as the release's version, as a packager's new entry would.
version=$(basename "$tree")
sed -i "1s/([^)]*)/(${version#raizes-}-1)/" "$tree/debian/changelog"
year=$(newest_release "$source_dir" | cut -d' ' -f2 | cut -d- -f1)
sed "s/@RAIZES_YEAR@/$year/" "$source_dir/app/debian/copyright.in" >"$tree/debian/copyright"
# The metainfo's override, where this Debian's AppStream needs it (as package.sh).
"$source_dir/scripts/lintian_overrides.sh" >>"$tree/debian/raizes.lintian-overrides"

DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q "$tree" >/dev/null
# On a failure, what each failed test printed (dh runs ctest verbose, each
# line after its test's number), or the end of the build's log.
failed() {
    local numbers
    numbers=$(sed -n 's/^[[:space:]]*\([0-9]\+\) - .*(\(Failed\|Timeout\)).*/\1/p' "$work/build.log")
    if [ -n "$numbers" ]; then
        for number in $numbers; do grep "^$number: " "$work/build.log" | tail -n 30; done
    else
        tail -n 40 "$work/build.log"
    fi
}
# In a network namespace of its own, with only its loopback up.
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" unshare --net sh -c \
    'ip link set lo up && dpkg-buildpackage -us -uc -b') >"$work/build.log" 2>&1 ||
    fail "the packager's build failed:
$(failed)"
summary=$(grep -E 'tests passed|tests failed' "$work/build.log" | tail -n 1)
skipped=$(grep -cE '\*\*\*Skipped' "$work/build.log" || true)
echo "ok: the packager's build passed offline: $summary, $skipped skipped"
deb=$(ls "$work"/raizes_*.deb)
lintian -I --pedantic --fail-on error,warning,info,pedantic "$deb" 2>/dev/null ||
    fail "lintian on the packager's package: $(lintian -I --pedantic "$deb" 2>&1)"
echo "ok: lintian -I --pedantic has nothing to say of the packager's package"
echo "2 passed, 0 failed"
