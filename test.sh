#!/usr/bin/env bash
# Sets up, builds every configuration and runs all of its tests:
# release, debug with address and undefined-behaviour sanitizers, and the fuzzer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DRAIZES_WERROR=ON "$@" >/dev/null
    cmake --build "$dir"
}

build build/release -DCMAKE_BUILD_TYPE=Release
build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DRAIZES_SANITIZE=ON
build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAIZES_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++

for dir in build/release build/sanitize build/fuzz; do
    echo "== tests in $dir"
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
done
