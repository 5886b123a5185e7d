#!/usr/bin/env bash
# Builds a cross-built configuration a second time, in another build
# directory, later and under another umask, and checks that each file
# named is byte for byte the first build's.
# Usage: check_reproducible.sh SOURCE_DIR FIRST_BUILD_DIR TOOLCHAIN_FILE FILE...
#   (each FILE relative to the build directory)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source_dir=$1
first=$2
toolchain=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(
    umask 077
    cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
    cmake --build "$work/build" >/dev/null
)
failed=0
for file in "$@"; do
    sha256sum "$first/$file" "$work/build/$file"
    cmp -s "$first/$file" "$work/build/$file" || { echo "FAIL: a second build gives another $file"; failed=1; }
done
[ "$failed" -eq 0 ] || exit 1
echo "ok: two builds give the same $*"
echo "1 passed, 0 failed"
