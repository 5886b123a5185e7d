#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine: the time from exec
# to its window painted, for the shipped raizes.exe beside a minimal Win32 window with
# the same controls, fonts and manifest, interleaved, and their ratio.
# Usage: bench/wine_startup.sh [RUNS]   (default 31)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-31}
scripts/setup.sh test
cmake --workflow --preset windows >/dev/null
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build/release --target bench_measure >/dev/null
source tests/e2e/xvfb.sh
source tests/wine/prefix.sh
use_prefix "$PWD/build/windows/wine"

# Each started as the Windows process itself, which the measure ends.
launchers=$(mktemp -d)
at_exit 'rm -rf "$launchers"'
for program in raizes="$PWD/build/windows/app/dist/raizes.exe" win32="$PWD/build/windows/bench/win32/bench_win32_window.exe"; do
    printf '#!/bin/sh\nexec wine "%s"\n' "${program#*=}" >"$launchers/${program%%=*}"
    chmod +x "$launchers/${program%%=*}"
done
build/release/bench/bench_measure "$runs" raizes="$launchers/raizes" win32="$launchers/win32" | tee "$launchers/results"
awk '$1 == "raizes" { t = $2 } $1 == "win32" { printf "raizes / win32: time %.2f\n", t / $2 }' "$launchers/results"
