#!/usr/bin/env bash
# The source release as a packager gets it: scripts/release.sh writes the
# same bytes twice, with a SHA-256 that matches, exactly the files of the
# commit under raizes-VERSION/, and the unpacked tree configures and builds
# the release preset with no network, as the same version and dated by its
# own commit: unpacked with new file times, inside another git repository.
# Usage: check_source_release.sh SOURCE_DIR VERSION   (the build's version)
set -euo pipefail
source_dir=$1
version=$2
source "$(dirname "$0")/../lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=raizes-$version
# The release is written from the project's repository: a tree unpacked
# from it, as a packager builds, has none.
if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" != "$(realpath "$source_dir")" ]; then
    echo "skip: the source release is written from the project's git repository; $source_dir is not one"
    exit 77
fi

"$source_dir/scripts/release.sh" "$work/first" >/dev/null
"$source_dir/scripts/release.sh" "$work/second" >/dev/null
cmp -s "$work/first/$name.tar.gz" "$work/second/$name.tar.gz" || fail "two source releases of one commit differ"
(cd "$work/first" && sha256sum --quiet -c "$name.tar.gz.sha256") || fail "the SHA-256 beside the release does not match it"

listed=$(tar -tzf "$work/first/$name.tar.gz" | grep -v '/$' | sed "s|^$name/||" | sort)
committed=$(git -C "$source_dir" ls-tree -r --name-only HEAD | sort)
[ "$listed" = "$committed" ] ||
    fail "the release holds other files than the commit: $(diff <(echo "$committed") <(echo "$listed") | head -5)"
owners=$(tar -tvzf "$work/first/$name.tar.gz" | awk '{ print $2 }' | sort -u)
[ "$owners" = "root/root" ] || fail "the release's files have owners other than root: $owners"

# Built as a packager's builder does: from the unpacked tree alone, offline,
# here inside a packaging repository of its own, with the files' times of
# the unpacking.
git -C "$work" init -q
git -C "$work" -c user.name=packager -c user.email=packager@localhost commit -q --allow-empty -m packaging \
    --date=2001-02-03T04:05:06Z
tar -xzf "$work/first/$name.tar.gz" -C "$work" --touch
if [ "$(id -u)" -eq 0 ]; then offline=(unshare --net); else offline=(unshare --map-root-user --net); fi
(
    cd "$work/$name"
    "${offline[@]}" cmake --preset release >"$work/configure.log" 2>&1 || { tail -20 "$work/configure.log"; exit 1; }
    "${offline[@]}" cmake --build --preset release >"$work/build.log" 2>&1 || { tail -20 "$work/build.log"; exit 1; }
) || fail "the unpacked release does not configure and build offline"
[ -x "$work/$name/build/release/app/raizes" ] || fail "the unpacked release built no program"
commit_date=$(git -C "$source_dir" log -1 --format=%ct)
built_date=$(cat "$work/$name/build/release/SOURCE_DATE_EPOCH")
[ "$built_date" = "$commit_date" ] ||
    fail "the unpacked release is dated $(date -u -d "@$built_date"), not by its commit, $(date -u -d "@$commit_date")"
built_version=$(head -n 1 "$work/$name/build/release/debian/changelog")
[ "$built_version" = "raizes ($version) unstable; urgency=medium" ] ||
    fail "the unpacked release builds as \"$built_version\", not as $version"
echo "ok: $name.tar.gz, $(stat -c %s "$work/first/$name.tar.gz") bytes, $(cut -d' ' -f1 "$work/first/$name.tar.gz.sha256")"
