#!/usr/bin/env bash
# Runs the tests of a Windows build directory under Wine, side by side:
# ctest.sh BUILD_DIR [ctest options]. Each test runs alone in a slot of its
# own, a private virtual display with a Wine prefix and server of its own,
# so that no two tests share a focus, a clipboard or a registry.
set -euo pipefail
build_dir=$(realpath "$1")
shift
here=$(dirname "$0")
source "$here/../e2e/xvfb.sh"
source "$here/prefix.sh"
slots=$(nproc)
[ "$slots" -le 8 ] || slots=8

# Slot 0 has the build's prefix, the others copies of it, all made before
# any server runs; each slot's display and prefix are in its file for
# in_slot.sh.
export RAIZES_WINE_SLOTS=$build_dir/wine-slots
mkdir -p "$RAIZES_WINE_SLOTS"
slot_prefix() { if [ "$1" -eq 0 ]; then echo "$build_dir/wine"; else echo "$RAIZES_WINE_SLOTS/$1"; fi; }
make_prefix "$build_dir/wine"
for slot in $(seq 1 $((slots - 1))); do make_prefix "$(slot_prefix "$slot")" "$build_dir/wine"; done
resources=()
for slot in $(seq 0 $((slots - 1))); do
    display=$DISPLAY
    if [ "$slot" -gt 0 ]; then
        start_xvfb
        display=$xvfb_display
    fi
    start_prefix "$(slot_prefix "$slot")" "$display"
    printf 'DISPLAY=%q\nWINEPREFIX=%q\n' "$display" "$(slot_prefix "$slot")" >"$RAIZES_WINE_SLOTS/$slot.env"
    resources+=("{\"id\": \"$slot\", \"slots\": 1}")
done
wait_for_prefixes
spec=$RAIZES_WINE_SLOTS/resources.json
printf '{"version": {"major": 1, "minor": 0}, "local": [{"wine": [%s]}]}\n' \
    "$(IFS=,; echo "${resources[*]}")" >"$spec"
# Outside a slot (ctest lists a program's tests by running it) slot 0's.
export WINEPREFIX=$build_dir/wine
ctest --test-dir "$build_dir" --resource-spec-file "$spec" --parallel "$slots" "$@"
