#!/usr/bin/env bash
# Runs the built program under a headless Wayland compositor, with no X
# display at all: it must come up as a native Wayland client known by its
# desktop entry's name, end with 0 when the compositor closes its window, and
# with 1, as under X11, when the compositor itself goes away.
# Usage: wayland_e2e.sh RAIZES CLOSE_MODULE
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
raizes=$1
close_module=$2

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=wayland-raizes-test
cleanup() {
    [ -n "${raizes_pid:-}" ] && kill "$raizes_pid" 2>/dev/null
    [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --modules="$close_module" \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
wait_until 10 test -S "$runtime/$socket" || fail "weston did not start: $(cat "$runtime/weston.log")"

# The program on the compositor, once its window has its app_id.
# In a sanitizer build: the toolkit's Wayland client keeps allocations to the
# end, some in a plugin it unloads first, which the leak checker cannot name.
# The program's own code is checked for leaks under X11.
start_raizes() {
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$raizes" 2>"$runtime/raizes.log" &
    raizes_pid=$!
    # libwayland writes the object as xdg_toplevel@15 (1.21) or xdg_toplevel#15 (1.23).
    wait_until 10 grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id' "$runtime/raizes.log" || true
    app_id=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)")$/\1/p' "$runtime/raizes.log" | head -n 1)
    [ "$app_id" = "org.raizes.Raizes" ] || fail "app_id is '$app_id': $(tail -n 5 "$runtime/raizes.log")"
}
# ends_with CODE WHEN: the program ends, with that exit code.
ends_with() {
    local code=0
    ended "$raizes_pid" || fail "the program did not end $2"
    wait "$raizes_pid" || code=$?
    raizes_pid=
    [ "$code" -eq "$1" ] || fail "exit code $code $2: $(grep -v "^\[" "$runtime/raizes.log" | tail -n 20)"
}

start_raizes
echo "ok: a native Wayland window with the app_id org.raizes.Raizes"

# The window is on the compositor's list once it is mapped: ask again until
# the module says that it closed one.
log=$runtime/weston.log
answers() { grep -c '^weston_close_windows: closed' "$log" || true; }
for asked in $(seq 100); do
    kill -USR1 "$weston_pid"
    for _ in $(seq 100); do [ "$(answers)" -ge "$asked" ] && break; sleep 0.01; done
    grep -q '^weston_close_windows: closed [1-9]' "$log" && break
    sleep 0.05
done
grep -q '^weston_close_windows: closed [1-9]' "$log" || fail "its window was never mapped"
ends_with 0 "when its window was closed"
echo "ok: closing the window ends the program with 0"

start_raizes
kill -KILL "$weston_pid"
weston_pid=
ends_with 1 "when its compositor went away"
echo "ok: the compositor went away, and the program ended with 1"
echo "3 passed, 0 failed"
