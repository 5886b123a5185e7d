#!/usr/bin/env bash
# Builds the package a second time, in another build directory, later and
# under another umask, with the first build's generator, type and flags (a
# distribution's, in a packager's build), and checks that it is byte for
# byte the first one; when it is not, diffoscope (if installed) shows why.
# Usage: check_reproducible.sh SOURCE_DIR FIRST_DEB GENERATOR BUILD_TYPE CXX_FLAGS LINKER_FLAGS
set -euo pipefail
source_dir=$1
first=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(
    umask 077
    cmake -S "$source_dir" -B "$work/build" -G "$3" "-DCMAKE_BUILD_TYPE=$4" "-DCMAKE_CXX_FLAGS=$5" \
        "-DCMAKE_EXE_LINKER_FLAGS=$6" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$work/build" >/dev/null
)
"$source_dir/scripts/package.sh" "$work/build" >/dev/null
second=$(ls "$work"/build/package/raizes_*.deb)
sha256sum "$first" "$second"
if ! cmp -s "$first" "$second"; then
    if command -v diffoscope >/dev/null; then diffoscope "$first" "$second" || true; fi
    echo "FAIL: the second build gives other bytes"
    exit 1
fi
echo "ok: two builds give the same package"
echo "1 passed, 0 failed"
