#!/usr/bin/env bash
# Builds the Windows program, its installer and its zip a second time, in
# another build directory, later and under another umask, and checks that
# each is byte for byte the first one.
# Usage: check_reproducible.sh SOURCE_DIR FIRST_BUILD_DIR
set -euo pipefail
source_dir=$1
first=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(
    umask 077
    cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-i686.cmake" >/dev/null
    cmake --build "$work/build" >/dev/null
)
failed=0
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$first/CMakeCache.txt")
for file in dist/raizes.exe "raizes-$version-setup.exe" "raizes-$version-win32.zip"; do
    one=$first/app/$file
    two=$work/build/app/$file
    sha256sum "$one" "$two"
    cmp -s "$one" "$two" || { echo "FAIL: a second build gives another $file"; failed=1; }
done
[ "$failed" -eq 0 ] || exit 1
echo "ok: two builds give the same executable, installer and zip"
echo "1 passed, 0 failed"
