#!/usr/bin/env bash
# Runs the built program under Xvfb with a private D-Bus session and the
# AT-SPI registry, as a desktop with a screen reader has them, and reads
# its accessible tree. Usage: accessible_e2e.sh RAIZES X_WINDOW
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
raizes=$1
x_window=$2
here=$(dirname "$0")
source "$here/xvfb.sh"

source "$here/atspi.sh"

start_raizes "$raizes"
# Debian's Python, which has the AT-SPI bindings; it leaves no bytecode in the tree.
/usr/bin/python3 -B "$here/accessible_tree.py"
wait_until 5 message_box_closed || true
"$x_window" close "$window"
ended "$pid" || fail "the program did not end after its window closed"
wait "$pid" || fail "exit code $? after closing the window"
