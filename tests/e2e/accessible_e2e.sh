#!/usr/bin/env bash
# Runs the built program under Xvfb with a private D-Bus session and the
# AT-SPI registry, as a desktop with a screen reader has them, and reads
# its accessible tree. Usage: accessible_e2e.sh RAIZES CLOSE_WINDOW
set -euo pipefail
raizes=$1
close_window=$2
here=$(dirname "$0")
source "$here/xvfb.sh"

fail() { echo "FAIL: $*"; exit 1; }

# The services write to logs of their own, so that none holds this script's output open.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$xvfb_dir/bus" 4>"$xvfb_dir/bus.pid" \
    >"$xvfb_dir/bus.log" 2>&1
bus_pid=$(cat "$xvfb_dir/bus.pid")
at_exit 'kill $bus_pid 2>/dev/null'
DBUS_SESSION_BUS_ADDRESS=$(cat "$xvfb_dir/bus")
export DBUS_SESSION_BUS_ADDRESS
# In a process group of its own, with the accessibility bus it starts.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$xvfb_dir/launcher.log" 2>&1 &
launcher=$!
at_exit 'kill -- -$launcher 2>/dev/null'
# What a screen reader does when it starts: ask applications to expose their tree.
for _ in $(seq 50); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 && break
    sleep 0.1
done

"$raizes" 2>/dev/null &
pid=$!
at_exit 'kill $pid 2>/dev/null'
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Calcula Raizes da Equa')
# Debian's Python, which has the AT-SPI bindings.
/usr/bin/python3 "$here/accessible_tree.py"
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Raizes$' >/dev/null || break; sleep 0.1; done
"$close_window" "$window"
timeout 10 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$pid" || fail "exit code $? after closing the window"
