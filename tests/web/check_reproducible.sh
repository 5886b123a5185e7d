#!/usr/bin/env bash
# Builds the web site a second time, in another build directory, later and
# under another umask, and checks that its zip is byte for byte the first
# one's, and so every file of the site.
# Usage: check_reproducible.sh SOURCE_DIR FIRST_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
source_dir=$1
first=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(
    umask 077
    cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/emscripten.cmake" >/dev/null
    cmake --build "$work/build" >/dev/null
)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")
zip=app/raizes-$version-web.zip
sha256sum "$first/$zip" "$work/build/$zip"
cmp -s "$first/$zip" "$work/build/$zip" || fail "a second build gives another zip: $(diff -r "$first/site" "$work/build/site")"
echo "ok: two builds give the same site and zip"
echo "1 passed, 0 failed"
