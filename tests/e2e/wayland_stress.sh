#!/usr/bin/env bash
# Runs the Wayland end-to-end test many at a time, as a busy machine runs
# it, and reports how many runs failed and how: the program that does not
# end when its window is closed shows up as a hang. Not a ctest entry.
# Usage: wayland_stress.sh BUILD_DIR [AT_A_TIME [ROUNDS]]   (12 and 6)
set -uo pipefail
build=$(realpath "$1")
at_once=${2:-12}
rounds=${3:-6}
here=$(dirname "$0")
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

runs=0
hangs=0
other=0
for round in $(seq "$rounds"); do
    pids=()
    for i in $(seq "$at_once"); do
        # Each run its own compositor socket, in its own runtime folder.
        "$here/wayland_e2e.sh" "$build/app/raizes" "$build/tests/weston_close_windows.so" \
            >"$logs/$round-$i.log" 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid"; done
    for i in $(seq "$at_once"); do
        runs=$((runs + 1))
        log=$logs/$round-$i.log
        if grep -q 'did not end when its window was closed' "$log"; then
            hangs=$((hangs + 1))
        elif ! grep -q '^2 passed, 0 failed' "$log"; then
            other=$((other + 1))
            echo "round $round, run $i: $(grep FAIL "$log" | head -n 1)"
        fi
    done
    echo "round $round: $hangs hangs and $other other failures so far"
done
echo "$runs runs, $at_once at a time: $hangs hangs, $other other failures"
[ "$hangs" -eq 0 ] && [ "$other" -eq 0 ]
