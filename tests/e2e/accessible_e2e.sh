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

source "$here/atspi.sh"

"$raizes" 2>/dev/null &
pid=$!
at_exit 'kill $pid 2>/dev/null'
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Calcula Raizes da Equa')
# Debian's Python, which has the AT-SPI bindings; it leaves no bytecode in the tree.
/usr/bin/python3 -B "$here/accessible_tree.py"
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Raizes$' >/dev/null || break; sleep 0.1; done
"$close_window" "$window"
timeout 10 tail --pid="$pid" -f /dev/null || fail "the program did not end after its window closed"
wait "$pid" || fail "exit code $? after closing the window"
