#!/usr/bin/env bash
# Start-up benchmark: the time from exec to the main window mapped and
# painted, and memory after a second idle, for Raizes beside a bare Xlib
# window (the floor) and the same window written straight against Qt, as
# it is and with the layer's start-up changes; then the time from a
# click to the repainted root, and memory after 10 and 1,000 calculations.
# Usage: bench/startup.sh [RUNS]   (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
scripts/setup.sh test
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build build/release >/dev/null
source tests/e2e/xvfb.sh

bin=build/release
"$bin/bench/bench_measure" "$runs" \
    raizes="$bin/app/raizes" qt="$bin/bench/bench_qt_window" qt_tuned="$bin/bench/bench_qt_window_tuned" \
    xlib="$bin/bench/bench_xlib_window" |
    tee "$xvfb_dir/results"
awk 'NR == 2 { t = $2; r = $5; p = $6 }
     $1 == "qt" || $1 == "qt_tuned" { printf "raizes / %s: time %.2f, RSS %.2f, PSS %.2f\n", $1, t / $2, r / $5, p / $6 }' \
    "$xvfb_dir/results"
# After start: a click's repaint, and memory over many calculations.
"$bin/bench/bench_clicks" "$bin/app/raizes" 100
