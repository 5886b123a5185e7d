#!/usr/bin/env bash
# Sets up, checks format and scripts, builds every configuration and runs
# all of its tests: release, debug with address and undefined-behaviour
# sanitizers, the fuzzers, the program for the web in headless Chromium,
# and the 32-bit Windows build under Wine. Each is a workflow of
# CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
# Each stage's time, when it ends, and all of them at the end.
times=()
stage_start=$SECONDS
took() {
    times+=("$1 $((SECONDS - stage_start)) s")
    echo "== $1 took $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
}
scripts/setup.sh test
took setup
echo "== lint"
scripts/lint.sh
took lint

CTEST_PARALLEL_LEVEL=$(nproc)
export CTEST_PARALLEL_LEVEL
for preset in release sanitize web; do
    echo "== $preset"
    cmake --workflow --preset "$preset"
    took "$preset"
done

# The fuzzers run for a fixed time on a core each: beside the Windows
# tests, which mostly wait on Wine; their output follows those tests'.
echo "== fuzz, beside windows: its output comes after"
mkdir -p build
cmake --workflow --preset fuzz >build/fuzz.log 2>&1 &
fuzz_pid=$!
# Should a stage fail meanwhile, the fuzzers' output is shown all the same.
trap 'wait "$fuzz_pid"; cat build/fuzz.log' EXIT

# The Windows tests run under Wine, side by side, each on a display and in
# a prefix of its own: on one display they would take each other's focus.
echo "== windows"
cmake --workflow --preset windows
if command -v wine >/dev/null; then
    tests/wine/ctest.sh build/windows --output-on-failure
else
    echo "== windows: built; its tests skipped, as this Debian has no Wine"
fi
took windows
echo "== fuzz"
trap - EXIT
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat build/fuzz.log
[ "$fuzz_status" -eq 0 ] || { echo "== fuzz failed"; exit "$fuzz_status"; }
took "fuzz, after windows"
summary=$(printf '%s, ' "${times[@]}")
echo "== stages: ${summary%, }"
