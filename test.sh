#!/usr/bin/env bash
# Sets up, builds every configuration and runs all of its tests: release,
# debug with address and undefined-behaviour sanitizers, the fuzzer, and the
# 32-bit Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test

build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON -DRAIZES_WERROR=ON "$@" >/dev/null
    cmake --build "$dir"
}

build build/release -DCMAKE_BUILD_TYPE=Release
build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DRAIZES_SANITIZE=ON
build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAIZES_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
build build/windows -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake

for dir in build/release build/sanitize build/fuzz; do
    echo "== tests in $dir"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
done

# One at a time: windows of tests side by side on one display take each
# other's keyboard focus.
echo "== tests in build/windows, under Wine"
tests/wine/ctest.sh build/windows --output-on-failure
